#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quandrel {

std::optional<std::string> ReadFile(const std::string& path);

// The folder of baked content: build/baked, found from where the program lies.
// A content path such as "levels/001/scene.xml" is relative to it.
const std::string& ContentRoot();
void SetContentRoot(std::string folder);

std::string ContentFile(std::string_view contentPath);
bool ContentExists(std::string_view contentPath);
// The content paths below `folder` ("" for all) that end in `suffix`, sorted.
std::vector<std::string> ListContent(std::string_view folder, std::string_view suffix);
// "levels/001" for "levels/001/scene.xml".
std::string_view FolderOf(std::string_view contentPath);

}  // namespace quandrel
