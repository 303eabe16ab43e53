#include "toolkit/print/PaperDevices.h"
#include "toolkit/print/PaperLibrary.h"

extern "C" const PaperDevices *kartavia_paper_devices();

// Linked in (the tests, the benchmarks): the module's code is used as it is,
// without loading the module.
namespace {
[[maybe_unused]] const bool linked = (PaperLibrary::useLinked(*kartavia_paper_devices()), true);
}
