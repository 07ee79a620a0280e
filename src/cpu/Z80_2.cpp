// The disk unit's CPU.

#include "cpu/Z80Definitions.h"

template class TZ80<2, 4096, 1>;
