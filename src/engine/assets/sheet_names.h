#pragma once

#include <string>
#include <string_view>
#include <vector>

// How sheets and icons are named, which the game and the baker must agree on. A sheet's path is its
// content path less the extension, such as "scenery/furniture".
namespace quandrel {

inline constexpr std::string_view kIconPrefix = "icon:";

// "furniture" for "scenery/furniture".
std::string_view LastPart(std::string_view path);
// Whether the sheet can be named from any folder: all can but the levels' own.
bool IsSharedSheet(std::string_view path);
// The one of `paths` that `name` means in `folder`, or null: a whole path, the folder's own sheet,
// or a shared one.
const std::string* ResolveSheet(const std::vector<std::string>& paths, std::string_view name,
                                std::string_view folder);
// "icons/red-apple@300" for "icon:red-apple@300". Each icon is a sheet of its own.
std::string IconSheetPath(std::string_view name);

}  // namespace quandrel
