// The main CPU.

#include "cpu/Z80Definitions.h"

template class TZ80<1, 4096, 1>;
