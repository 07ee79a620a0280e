; The demonstration's main ROM: a title, colour text and graphics, a line to type and print, and a
; sector of the disk in drive 1. It runs in every BASIC mode and uses no interrupt.

PRINTER_DATA    equ 10h
SYSTEM          equ 40h
PRINTER_BUSY    equ 01h         ; bits read from SYSTEM
NO_DISK_UNIT    equ 08h
STROBE_IDLE     equ 01h         ; bit written to SYSTEM
CLOCK_SWITCH    equ 6Eh         ; bit 7 is set at 4 MHz

; Variables lie clear of the text window at 8000h and of the graphic window at C000h.
KeyRows         equ 9000h       ; the key matrix at the last scan
LineLength      equ 9010h
Sector          equ 9100h
STACK           equ 0C000h

LINE_ROW        equ 12
LINE_COLUMN     equ 6
LINE_WIDTH      equ 70
Line            equ TEXT + LINE_ROW * ROW_BYTES + LINE_COLUMN
PrintedLine     equ Line + ROW_BYTES
ClockDigit      equ TEXT + 6 * ROW_BYTES + 62

        org 0
        di
        ld sp,STACK
        ld a,STROBE_IDLE
        out (SYSTEM),a
        call OpenLink
        call DrawTitle
        call OpenScreen
        ld hl,Page
        call ShowTexts
        call ShowClock
        call ShowSector
        call OpenKeyboard
        call ClearLine
        jp MainLoop

ShowClock:
        ld hl,ClockDigit
        ld (hl),'4'
        in a,(CLOCK_SWITCH)
        rla
        ret c
        ld (hl),'8'
        ret

; At a round address, to be easy to find in the debugger.
        org 0100h
MainLoop:
        call ScanKeyboard
        call nz,HandleKey
        jr MainLoop

; Acts on the key in A.
HandleKey:
        cp KEY_F1
        jp z,ShowSector
        ld hl,Line
        ld bc,(LineLength)
        ld b,0
        cp KEY_RETURN
        jr z,PrintLine
        add hl,bc
        cp KEY_DELETE
        jr z,DeleteCharacter
        ld b,a
        ld a,c
        cp LINE_WIDTH
        ret z
        ld (hl),b
        inc a
        jr SetLineLength

; HL is the end of the line and C its length.
DeleteCharacter:
        dec c
        ret m
        dec hl
        ld (hl),' '
        ld a,c
        jr SetLineLength

; Prints the C characters at HL, and moves them to the row below.
PrintLine: proc
        local next,count
        inc c
        jr count
next:   ld a,(hl)
        inc hl
        call PrintByte
count:  dec c
        jr nz,next
        ld a,0Dh
        call PrintByte
        ld a,0Ah
        call PrintByte
        ld hl,Line
        ld de,PrintedLine
        ld bc,LINE_WIDTH
        ldir
        endp

ClearLine:
        ld hl,Line
        ld b,LINE_WIDTH
        call Blank
        xor a

SetLineLength:
        ld (LineLength),a
        add a,LINE_COLUMN
        ld d,LINE_ROW
        ld e,a
        jp MoveCursor

; The printer takes the byte as the strobe returns to its idle level.
PrintByte: proc
        local busy
        out (PRINTER_DATA),a
busy:   in a,(SYSTEM)
        and PRINTER_BUSY
        jr nz,busy
        out (SYSTEM),a
        ld a,STROBE_IDLE
        out (SYSTEM),a
        ret
        endp

        include "text.inc"
        include "graphics.inc"
        include "keyboard.inc"
        include "sector.inc"
        include "link.inc"

Page:   defb 6, 16, WHITE, "Ulvane, an emulator of the PC-8801 series, at ? MHz", 0
        defb 7, 16, CYAN, "This is a demonstration, not the machine's own ROM.", 0
        defb 9, 4, YELLOW, "Colour", 0
        defb 9, 16, BLUE, "blue", 0
        defb 9, 22, RED, "red", 0
        defb 9, 27, MAGENTA, "magenta", 0
        defb 9, 36, GREEN, "green", 0
        defb 9, 43, CYAN, "cyan", 0
        defb 9, 49, YELLOW, "yellow", 0
        defb 9, 57, WHITE, "white", 0
        defb 11, 4, YELLOW, "Keyboard", 0
        defb 11, 16, WHITE, "Type a line. RETURN sends it to the printer port.", 0
        defb LINE_ROW, LINE_COLUMN - 2, GREEN, ">", 0
        defb LINE_ROW + 1, LINE_COLUMN, CYAN, 0
        defb 15, 4, YELLOW, "Disk", 0
        defb 15, 16, WHITE, "The start of the first sector in drive 1. F1 reads it again.", 0
        defb END_OF_TEXTS
