; The same workload for the disk unit's CPU, whose RAM lies elsewhere.

RAM     equ 4000h
        include "mix.asm"
