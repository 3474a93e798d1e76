/*
 * Provides the --size option for command lines, rejecting text that ParseScreenSize cannot read.
 * The target is captured by reference, so it must outlive the parsing.
 */
#pragma once

#include <CLI/CLI.hpp>

#include "engine/window/window.h"

namespace quandrel {

// Adds --size WxH to a command line.
inline void AddSizeOption(CLI::App& command, std::optional<Vec2>& size) {
  const auto read = [&size](const std::string& text) {
    size = ParseScreenSize(text);
    if (!size) throw CLI::ValidationError("--size", "it is written like 540x960");
  };
  command.add_option_function<std::string>("--size", read, "The screen's size in pixels")
      ->type_name("WxH");
}

}  // namespace quandrel
