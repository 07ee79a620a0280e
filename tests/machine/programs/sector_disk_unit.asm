; Takes a READ DATA or WRITE DATA command from the main CPU, seeks, transfers one sector of 256
; bytes and returns the results. It waits for the controller with HALT, in interrupt mode 0.

COMMAND equ 4000h
RESULTS equ 4010h
DATA    equ 4100h
FDC     equ 0FBh

        org 0
        ld sp,8000h
        call connect
        ld c,FDC
serve:  ld hl,COMMAND
        ld b,9
        call receive
        ld a,(COMMAND)
        cp 46h
        jr nz,write

        call start
read1:  ei
        halt
        ini
        jr nz,read1
        call finish
        ld hl,DATA
        call send
        jr serve

write:  ld hl,DATA
        call receive
        call start
write1: ei
        halt
        outi
        jr nz,write1
        call finish
        jr serve

; Seeks and gives the command. Leaves HL and B set for the transfer.
start:  ld a,0Fh
        out (FDC),a
        xor a
        out (FDC),a
        ld a,(COMMAND+2)
        out (FDC),a
        ei
        halt
        ld hl,COMMAND
        ld b,9
        otir
        ld hl,DATA
        ret

; Ends the command and passes its results on.
finish: in a,(0F8h)
        ei
        halt
        in a,(0FAh)
        cp 0D0h
        jr nz,$         ; not in the result phase
        ld hl,RESULTS
        ld b,7
        inir
        ld hl,RESULTS
        ld b,7
        jp send

        include "handshake.inc"
