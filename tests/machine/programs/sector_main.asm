; Has the disk unit read sector 3 of cylinder 1, inverts it, and has it written to sector 5 of
; cylinder 2. Then halts.

DATA    equ 9000h
RESULTS equ 9100h       ; seven bytes from each of the two commands

        org 0
        ld sp,0C000h
        call connect
        ld bc,2000      ; long enough for the disk unit to be frozen
idle:   dec bc
        ld a,b
        or c
        jr nz,idle

        ld hl,read
        ld b,9
        call send
        ld hl,RESULTS
        ld b,7
        call receive
        ld hl,DATA
        call receive

        ld hl,DATA
invert: ld a,(hl)
        cpl
        ld (hl),a
        inc l
        jr nz,invert

        ld hl,write
        ld b,9
        call send
        ld hl,DATA
        call send
        ld hl,RESULTS+7
        ld b,7
        call receive
        halt

;          code drive C H R N EOT GPL DTL
read:   db 46h, 0,    1,0,3,1,16, 14, 0FFh
write:  db 45h, 0,    2,0,5,1,16, 14, 0FFh

        include "handshake.inc"
