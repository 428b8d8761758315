#pragma once

// Shared by the resource script and the code, so plain macros only.
#define DUNMARROW_ICON 1
