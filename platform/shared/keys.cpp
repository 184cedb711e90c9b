/*
 * A fixed table of the keyboard's keys, each row giving the KeyboardEvent.code name, the USB HID
 * usage, the US-layout virtual-key code, the set-1 scan code and the extended flag, with two
 * linear lookups over it. by_code matches names with strcmp, and by_usage matches integers. Each
 * returns the address of the first matching row, or null. The rows are in static storage, so the
 * returned pointers stay valid for the whole run. The table is read-only and needs no call order.
 */
#include "keys.h"

#include <string.h>

namespace {

// Named so that rows mark extended keys with a word rather than a bare true; rows without it take
// the field's default of false.
const bool E0 = true; /* an extended key */

} // namespace

/* In the order of the USB usages. */
const keys::key keys::TABLE[] = {
    {"KeyA", 0x04, 'A', 0x1E},
    {"KeyB", 0x05, 'B', 0x30},
    {"KeyC", 0x06, 'C', 0x2E},
    {"KeyD", 0x07, 'D', 0x20},
    {"KeyE", 0x08, 'E', 0x12},
    {"KeyF", 0x09, 'F', 0x21},
    {"KeyG", 0x0A, 'G', 0x22},
    {"KeyH", 0x0B, 'H', 0x23},
    {"KeyI", 0x0C, 'I', 0x17},
    {"KeyJ", 0x0D, 'J', 0x24},
    {"KeyK", 0x0E, 'K', 0x25},
    {"KeyL", 0x0F, 'L', 0x26},
    {"KeyM", 0x10, 'M', 0x32},
    {"KeyN", 0x11, 'N', 0x31},
    {"KeyO", 0x12, 'O', 0x18},
    {"KeyP", 0x13, 'P', 0x19},
    {"KeyQ", 0x14, 'Q', 0x10},
    {"KeyR", 0x15, 'R', 0x13},
    {"KeyS", 0x16, 'S', 0x1F},
    {"KeyT", 0x17, 'T', 0x14},
    {"KeyU", 0x18, 'U', 0x16},
    {"KeyV", 0x19, 'V', 0x2F},
    {"KeyW", 0x1A, 'W', 0x11},
    {"KeyX", 0x1B, 'X', 0x2D},
    {"KeyY", 0x1C, 'Y', 0x15},
    {"KeyZ", 0x1D, 'Z', 0x2C},
    {"Digit1", 0x1E, '1', 0x02},
    {"Digit2", 0x1F, '2', 0x03},
    {"Digit3", 0x20, '3', 0x04},
    {"Digit4", 0x21, '4', 0x05},
    {"Digit5", 0x22, '5', 0x06},
    {"Digit6", 0x23, '6', 0x07},
    {"Digit7", 0x24, '7', 0x08},
    {"Digit8", 0x25, '8', 0x09},
    {"Digit9", 0x26, '9', 0x0A},
    {"Digit0", 0x27, '0', 0x0B},
    {"Enter", 0x28, VK_RETURN, 0x1C},
    {"Escape", 0x29, VK_ESCAPE, 0x01},
    {"Backspace", 0x2A, VK_BACK, 0x0E},
    {"Tab", 0x2B, VK_TAB, 0x0F},
    {"Space", 0x2C, VK_SPACE, 0x39},
    {"Minus", 0x2D, VK_OEM_MINUS, 0x0C},
    {"Equal", 0x2E, VK_OEM_PLUS, 0x0D},
    {"BracketLeft", 0x2F, VK_OEM_4, 0x1A},
    {"BracketRight", 0x30, VK_OEM_6, 0x1B},
    {"Backslash", 0x31, VK_OEM_5, 0x2B},
    {"Semicolon", 0x33, VK_OEM_1, 0x27},
    {"Quote", 0x34, VK_OEM_7, 0x28},
    {"Backquote", 0x35, VK_OEM_3, 0x29},
    {"Comma", 0x36, VK_OEM_COMMA, 0x33},
    {"Period", 0x37, VK_OEM_PERIOD, 0x34},
    {"Slash", 0x38, VK_OEM_2, 0x35},
    {"CapsLock", 0x39, VK_CAPITAL, 0x3A},
    {"F1", 0x3A, VK_F1, 0x3B},
    {"F2", 0x3B, VK_F1 + 1, 0x3C},
    {"F3", 0x3C, VK_F1 + 2, 0x3D},
    {"F4", 0x3D, VK_F1 + 3, 0x3E},
    {"F5", 0x3E, VK_F1 + 4, 0x3F},
    {"F6", 0x3F, VK_F1 + 5, 0x40},
    {"F7", 0x40, VK_F1 + 6, 0x41},
    {"F8", 0x41, VK_F1 + 7, 0x42},
    {"F9", 0x42, VK_F1 + 8, 0x43},
    {"F10", 0x43, VK_F10, 0x44},
    {"F11", 0x44, VK_F1 + 10, 0x57},
    {"F12", 0x45, VK_F1 + 11, 0x58},
    {"ScrollLock", 0x47, VK_SCROLL, 0x46},
    {"Pause", 0x48, VK_PAUSE, 0x45},
    {"Insert", 0x49, VK_INSERT, 0x52, E0},
    {"Home", 0x4A, VK_HOME, 0x47, E0},
    {"PageUp", 0x4B, VK_PRIOR, 0x49, E0},
    {"Delete", 0x4C, VK_DELETE, 0x53, E0},
    {"End", 0x4D, VK_END, 0x4F, E0},
    {"PageDown", 0x4E, VK_NEXT, 0x51, E0},
    {"ArrowRight", 0x4F, VK_RIGHT, 0x4D, E0},
    {"ArrowLeft", 0x50, VK_LEFT, 0x4B, E0},
    {"ArrowDown", 0x51, VK_DOWN, 0x50, E0},
    {"ArrowUp", 0x52, VK_UP, 0x48, E0},
    {"NumLock", 0x53, VK_NUMLOCK, 0x45, E0},
    {"NumpadDivide", 0x54, VK_DIVIDE, 0x35, E0},
    {"NumpadMultiply", 0x55, VK_MULTIPLY, 0x37},
    {"NumpadSubtract", 0x56, VK_SUBTRACT, 0x4A},
    {"NumpadAdd", 0x57, VK_ADD, 0x4E},
    {"NumpadEnter", 0x58, VK_RETURN, 0x1C, E0},
    {"Numpad1", 0x59, VK_NUMPAD0 + 1, 0x4F},
    {"Numpad2", 0x5A, VK_NUMPAD0 + 2, 0x50},
    {"Numpad3", 0x5B, VK_NUMPAD0 + 3, 0x51},
    {"Numpad4", 0x5C, VK_NUMPAD0 + 4, 0x4B},
    {"Numpad5", 0x5D, VK_NUMPAD0 + 5, 0x4C},
    {"Numpad6", 0x5E, VK_NUMPAD0 + 6, 0x4D},
    {"Numpad7", 0x5F, VK_NUMPAD0 + 7, 0x47},
    {"Numpad8", 0x60, VK_NUMPAD0 + 8, 0x48},
    {"Numpad9", 0x61, VK_NUMPAD0 + 9, 0x49},
    {"Numpad0", 0x62, VK_NUMPAD0, 0x52},
    {"NumpadDecimal", 0x63, VK_DECIMAL, 0x53},
    {"IntlBackslash", 0x64, VK_OEM_102, 0x56},
    {"ContextMenu", 0x65, VK_APPS, 0x5D, E0},
    {"ControlLeft", 0xE0, VK_CONTROL, 0x1D},
    {"ShiftLeft", 0xE1, VK_SHIFT, 0x2A},
    {"AltLeft", 0xE2, VK_MENU, 0x38},
    {"MetaLeft", 0xE3, VK_LWIN, 0x5B, E0},
    {"ControlRight", 0xE4, VK_CONTROL, 0x1D, E0},
    {"ShiftRight", 0xE5, VK_SHIFT, 0x36},
    {"AltRight", 0xE6, VK_MENU, 0x38, E0},
    {"MetaRight", 0xE7, VK_RWIN, 0x5C, E0},
};

// The count comes from the array itself, so adding or removing a row needs no other change. It is
// defined here, where the array's bound is known, since the header declares TABLE without one.
const size_t keys::TABLE_SIZE = sizeof TABLE / sizeof TABLE[0];

const keys::key *keys::by_code(const char *code)
{
    // A linear search in row order; code must not be null, as strcmp reads it.
    for (const key &entry : TABLE)
        if (!strcmp(entry.code, code))
            return &entry;
    // Any name without a row gives null.
    return nullptr;
}

const keys::key *keys::by_usage(int usage)
{
    // Each usage appears in one row, though virtual-key and scan codes repeat. For example, 0x58
    // finds NumpadEnter, whose VK_RETURN and 0x1C are Enter's too, so the two Enter keys differ
    // only by the extended flag.
    for (const key &entry : TABLE)
        if (entry.usage == usage)
            return &entry;
    // A usage with no row gives null, for example 0x32, which the rows skip between Backslash and
    // Semicolon.
    return nullptr;
}
