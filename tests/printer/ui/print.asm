; Sends the bytes at 1000h, up to an FFh, to the printer port.

DATA    equ 10h
CONTROL equ 40h                 ; bit 0: busy when read, strobe when written

        org 0
        di
        ld hl, 1000h
next:   in a, (CONTROL)
        rrca
        jr c, next
        ld a, (hl)
        cp 0FFh
        jr z, done
        out (DATA), a
        xor a
        out (CONTROL), a
        inc a
        out (CONTROL), a
        inc hl
        jr next
done:   halt
