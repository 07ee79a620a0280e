; The demonstration's ROM for the disk unit. It only ever reads.
;
; The main CPU sends a sector number. The answer is one byte, 0 for success, and then on success
; the 256 bytes of that sector of the first track in drive 1.

BUFFER  equ 4000h
STACK   equ 8000h

        org 0
        di
        ld sp,STACK
        call OpenLink
Serve:  call Receive
        ld e,a
        call ReadSector
        ld e,a
        call Send
        ld a,e
        or a
        call z,SendSector
        jr Serve

; Reads sector E into the buffer. Returns 0 in A if it went well.
ReadSector: proc
        local next
        ld d,READ_DATA
        call StartTransfer
        ld hl,BUFFER
next:   call WaitController
        bit FDC_EXECUTING,a
        jp z,EndTransfer
        in a,(FDC_DATA)
        ld (hl),a
        inc l
        jr nz,next
        jp EndTransfer
        endp

SendSector: proc
        local next
        ld hl,BUFFER
next:   ld a,(hl)
        call Send
        inc l
        jr nz,next
        ret
        endp

        include "link.inc"
        include "controller.inc"
