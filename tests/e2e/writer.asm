; A ROM for the disk unit that fills sectors 1 to 3 with their numbers, and then stalls for ever
; half way through sector 4.

        org 0
        di
        ld sp,8000h
        ld de,WRITE_DATA * 256 + 1
sector: call StartTransfer
        ld b,0
fill:   call WaitController
        ld a,e
        out (FDC_DATA),a
        xor 4
        jr nz,more
        bit 7,b
        jr nz,more
        ld a,b
        or a
        jr nz,$
more:   djnz fill
        call EndTransfer
        inc e
        jr sector

        include "../../demo/controller.inc"
