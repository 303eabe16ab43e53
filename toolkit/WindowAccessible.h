#pragma once

// Assistive technology sees a window made of a plain widget (the Rank,
// Compare and map windows) as a window with its title, where it would
// otherwise see an unnamed filler. Installing more than once does nothing.
namespace WindowAccessible {
void install();
}
