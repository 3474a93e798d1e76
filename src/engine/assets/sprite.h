#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/assets/dyes.h"
#include "engine/base/math.h"

namespace quandrel {

// Full is sharp on a 1080 x 1920 screen; Half has exactly half the pixels each way.
enum class Resolution { Full, Half };

// The edges of a nine-slice picture that do not stretch, in canvas units.
struct SliceBorders {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const SliceBorders&) const = default;
};

struct DyedPicture;

// A baked picture in given dyes. It is the size of a pointer, holds no pixels, stays valid for as
// long as the program runs and may be used on any thread. An empty one has no size and no name.
class Sprite {
 public:
  Sprite() = default;

  // Empty if there is no such picture. A name is one of:
  //   poster                 in any sheet of `folder`
  //   furniture/sofa         in that sheet of `folder`, or else in the shared sheet
  //   levels/001/art/poster  in the sheet at that content path
  //   icon:red-apple         an icon; icon:red-apple@300 is the same at another size
  static Sprite Find(std::string_view name, std::string_view folder = "");
  // The content paths of all sheets, less ".svg", such as "scenery/furniture".
  static std::vector<std::string> Sheets();
  // A sheet's pictures in the order written. The sheet is named as for Find.
  static std::vector<Sprite> InSheet(std::string_view sheet, std::string_view folder = "");

  explicit operator bool() const { return _picture != nullptr; }
  bool operator==(const Sprite&) const = default;

  // The name by which Find gives this picture from any folder, and its last part.
  std::string_view Name() const;
  std::string_view ShortName() const;
  // Counts up from 1, and differs for each picture and each dyeing of it. 0 when empty.
  int Id() const;

  Vec2 Size() const;  // in canvas units
  // Where the picture's (0,0) lies in its box: from 0 to 1 if inside, y up.
  Vec2 Origin() const;
  SliceBorders Slice() const;  // all zero unless it is a nine-slice picture

  // The dyes that the picture takes, in their present colours.
  Dyes CurrentDyes() const;
  // With these dyes over the present ones. Those that the picture does not take are ignored.
  Sprite Dyed(const Dyes& dyes) const;

  // The size of Pixels(), which fill the box exactly. Soft pictures have fewer pixels than units.
  int PixelWidth(Resolution resolution) const;
  int PixelHeight(Resolution resolution) const;
  // Reads and dyes the picture, on every call. A damaged file logs an error and gives clear pixels.
  Bitmap Pixels(Resolution resolution = Resolution::Full) const;

 private:
  explicit Sprite(const DyedPicture* picture) : _picture(picture) {}

  const DyedPicture* _picture = nullptr;
};

// As a field: the name, as for Find; "" for none.
void ReadValue(const FieldSource& source, Sprite& value);

}  // namespace quandrel
