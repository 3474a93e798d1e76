#pragma once

#include <CLI/CLI.hpp>

// Each subcommand has a source file. One that fails logs an error or throws.
namespace quandrel::playtest {

void AddListCommand(CLI::App& app);
void AddCheckCommand(CLI::App& app);
void AddLevelCommand(CLI::App& app);
void AddAppCommand(CLI::App& app);
void AddBenchCommand(CLI::App& app);
void AddThumbnailsCommand(CLI::App& app);
void AddSceneCommand(CLI::App& app);
void AddSheetCommand(CLI::App& app);

}  // namespace quandrel::playtest
