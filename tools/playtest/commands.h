#pragma once

#include <CLI/CLI.hpp>

// Each subcommand has a source file. One that fails logs an error or throws.
namespace quandrel::playtest {

void AddSceneCommand(CLI::App& app);
void AddSheetCommand(CLI::App& app);

}  // namespace quandrel::playtest
