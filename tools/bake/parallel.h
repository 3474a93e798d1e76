#pragma once

#include <cstddef>
#include <functional>

namespace quandrel::bake {

// Calls `work` with 0 to count - 1. Calls may nest: together they keep at most JOBS threads busy
// (from the environment; one a core otherwise). The first exception is rethrown at the end.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace quandrel::bake
