#pragma once

namespace quandrel {

// Loading a scene touches tens of megabytes for the first time, and the page faults cost more than
// the work. This asks for the heap's first stretch in large pages, and keeps it when it is freed.
void PrepareHeap();

}  // namespace quandrel
