#pragma once

struct PaperDevices;

// The paper module, loaded from beside the program on first use and kept for
// the rest of the run. A program that links the module's code in (the tests)
// hands it over instead.
namespace PaperLibrary {

// The module's table; throws AppError when the module cannot be loaded.
const PaperDevices &devices();

// Uses `linked` instead of loading the module.
void useLinked(const PaperDevices &linked);

} // namespace PaperLibrary
