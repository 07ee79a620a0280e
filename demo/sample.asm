; A d88 image for the demonstration to read: one track of sixteen 256-byte sectors.

SECTORS equ 16

        org 0
        defm "Ulvane demo"
        defs 1Ah - $
        defb 0, 0               ; not write-protected; 2D
        defw DiskEnd, 0
        defw Track, 0           ; the track table
        defs 163 * 4

Track:
        rept SECTORS, number, 1
        defb 0, 0, number, 1    ; cylinder, side, sector, size code
        defw SECTORS
        defs 8
        defw 256
        if number = 1
        defm "This sector came"
        defm "from a d88 file,"
        defm "by way of the   "
        defm "disk controller,"
        defm "the disk unit's "
        defm "own CPU and the "
        defm "two 8255s, to   "
        defm "the main CPU.   "
        endif
        defs Track + number * (16 + 256) - $, 0E5h
        endm
DiskEnd:
