#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace quandrel {

// Gives the file new contents in one step, making its folder if need be: whatever happens, a reader
// finds either all of the old or all of the new. With a `backupPath`, the old file lives on there.
[[nodiscard]] std::error_code ReplaceFile(const std::string& path, std::string_view contents,
                                          const std::string& backupPath = {});

// Removes the drafts of the file that writers left when they were stopped half-way. Only for
// the one program that writes the file.
void RemoveDrafts(const std::string& path);

// Renames a file that can't be read to "<path>.unreadable" (numbered, if that is taken), so that
// nothing overwrites what a person might still recover.
[[nodiscard]] std::error_code SetAside(const std::string& path);

}  // namespace quandrel
