#include <tuple>

#include "runtime/vecprims/entries.h"

// Taking every address draws the definitions into the library, and fails the link when one is missing.
#define ADDRESS_OF_ENTRY(result, name, parameters) &name,
[[gnu::used]] static constexpr std::tuple kEntries{&AggCreateInstance, VECPRIMS_ENTRIES(ADDRESS_OF_ENTRY)};
