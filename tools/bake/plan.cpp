/*
 * Collects jobs during planning, then brings a folder in line with them by comparing job keys with
 * a manifest kept in that folder. Add and Try fill the job map and the error list. Run deletes
 * what is no longer planned, blanks the keys of due jobs on disk, makes those files in parallel
 * and records the new keys. A failed job spoils only its own file.
 */
#include "bake/plan.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "bake/cache.h"
#include "bake/parallel.h"
#include "engine/base/files.h"
#include "engine/base/text.h"

namespace quandrel::bake {
namespace {

namespace fs = std::filesystem;

// The key that each baked file was made with; empty while that is in doubt.
using Manifest = std::map<std::string, std::string>;
constexpr const char* kManifestName = "/.manifest";

// A missing manifest reads as an empty one, so all jobs are then due.
Manifest ReadManifest(const std::string& folder) {
  Manifest manifest;
  const std::string text = ReadFile(folder + kManifestName).value_or("");
  for (const std::string_view line : Split(text, '\n')) {
    if (const auto fields = Split(line, '|'); fields.size() == 2) {
      manifest.emplace(fields[0], fields[1]);
    }
  }
  return manifest;
}

void Write(const std::string& path, std::string_view bytes) {
  if (!WriteAtomically(path, bytes)) throw std::runtime_error(path + ": cannot be written");
}

void WriteManifest(const std::string& folder, const Manifest& manifest) {
  std::string text;
  for (const auto& [output, key] : manifest) text += output + "|" + key + "\n";
  Write(folder + kManifestName, text);
}

void RemoveWithEmptyFolders(const std::string& folder, std::string_view output) {
  std::error_code error;
  while (!output.empty() && fs::remove(fs::path(folder) / output, error)) output = FolderOf(output);
}

}  // namespace

void Plan::Add(Job job) {
  // Copied first, because the job is moved away in the next line and the message still needs the
  // name.
  const std::string output = job.output;
  if (!_jobs.emplace(output, std::move(job)).second) {
    _errors.push_back(output + ": two sources bake to this file");
  }
}

void Plan::AddFile(std::string output, std::string bytes) {
  const Hash key = Hash().Add(bytes);
  Add({std::move(output), key, [bytes = std::move(bytes)] { return bytes; }});
}

void Plan::Try(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    _errors.emplace_back(error.what());
  }
}

BakeReport Plan::Run(const std::string& folder) const {
  BakeReport report{.errors = _errors};
  Manifest manifest = ReadManifest(folder);
  report.removed = std::erase_if(manifest, [&](const auto& entry) {
    if (_jobs.contains(entry.first)) return false;
    RemoveWithEmptyFolders(folder, entry.first);
    return true;
  });

  std::vector<const Job*> due;
  for (const auto& [output, job] : _jobs) {
    // Indexing gives a new output an empty key. The check on disk remakes a file that was deleted
    // by hand.
    if (manifest[output] == job.key.Hex() && fs::exists(fs::path(folder) / output)) continue;
    manifest[output].clear();
    due.push_back(&job);
  }
  // Written first too, so that an interrupted run leaves no file under a key that is not its own.
  if (!due.empty()) WriteManifest(folder, manifest);

  std::mutex mutex;
  // The lock is taken after the slow work, and guards the manifest and the report.
  ParallelFor(due.size(), [&](size_t index) {
    const Job& job = *due[index];
    try {
      Write(folder + "/" + job.output, job.make());
      const std::lock_guard lock(mutex);
      manifest[job.output] = job.key.Hex();
      ++report.made;
    } catch (const std::exception& error) {
      const std::lock_guard lock(mutex);
      report.errors.emplace_back(error.what());
    }
  });
  // Failed jobs keep their blank key, so they are due again next time.
  if (report.made + report.removed > 0) WriteManifest(folder, manifest);

  // Threads finish in varying order, and unique drops only neighbours.
  std::ranges::sort(report.errors);
  report.errors.erase(std::unique(report.errors.begin(), report.errors.end()), report.errors.end());
  return report;
}

}  // namespace quandrel::bake
