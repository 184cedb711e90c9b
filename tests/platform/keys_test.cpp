/* Keys by their place (platform/shared/keys.h) against what Windows gives for them: each key's
   virtual-key code on the US layout, its set-1 scan code and whether it is extended (bit 24 of
   the key data), as a Windows program receives them. The rows below are
   written in the order of the scan codes, apart from the table's own, and each is checked both
   ways the back ends find a key: by KeyboardEvent.code (the web back end) and by SDL's scan code
   (the live back end), so that both word every key alike. */
#include <windows.h>

#include <SDL.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "keys.h"
#include "live.h"

namespace {

// Gives the fifth field of a row a name, so that a row such as RCTRL's reads as extended rather
// than as a bare true.
const bool EXTENDED = true;

// One row per key: what each back end looks it up by (SDL's scan code and KeyboardEvent.code),
// then what Windows gives for it. `extended` defaults to false, so plain keys leave it out, and
// pairs such as Enter and NumpadEnter differ in that flag alone.
const struct expected_key {
    SDL_Scancode scancode;
    const char *code;
    // Held as WPARAM, the type a key message carries it in. Letters and digits are their own
    // uppercase characters, as `'Q'` and `'1'` in the rows show.
    WPARAM virtual_key;
    // The set-1 code without any prefix, so the left and right Ctrl both give 0x1D here, and only
    // `extended` tells them apart.
    int scan_code;
    bool extended = false;
} WINDOWS_KEYS[] = {
    {SDL_SCANCODE_ESCAPE, "Escape", VK_ESCAPE, 0x01},
    {SDL_SCANCODE_1, "Digit1", '1', 0x02},
    {SDL_SCANCODE_2, "Digit2", '2', 0x03},
    {SDL_SCANCODE_3, "Digit3", '3', 0x04},
    {SDL_SCANCODE_4, "Digit4", '4', 0x05},
    {SDL_SCANCODE_5, "Digit5", '5', 0x06},
    {SDL_SCANCODE_6, "Digit6", '6', 0x07},
    {SDL_SCANCODE_7, "Digit7", '7', 0x08},
    {SDL_SCANCODE_8, "Digit8", '8', 0x09},
    {SDL_SCANCODE_9, "Digit9", '9', 0x0A},
    {SDL_SCANCODE_0, "Digit0", '0', 0x0B},
    {SDL_SCANCODE_MINUS, "Minus", VK_OEM_MINUS, 0x0C},
    {SDL_SCANCODE_EQUALS, "Equal", VK_OEM_PLUS, 0x0D},
    {SDL_SCANCODE_BACKSPACE, "Backspace", VK_BACK, 0x0E},
    {SDL_SCANCODE_TAB, "Tab", VK_TAB, 0x0F},
    {SDL_SCANCODE_Q, "KeyQ", 'Q', 0x10},
    {SDL_SCANCODE_W, "KeyW", 'W', 0x11},
    {SDL_SCANCODE_E, "KeyE", 'E', 0x12},
    {SDL_SCANCODE_R, "KeyR", 'R', 0x13},
    {SDL_SCANCODE_T, "KeyT", 'T', 0x14},
    {SDL_SCANCODE_Y, "KeyY", 'Y', 0x15},
    {SDL_SCANCODE_U, "KeyU", 'U', 0x16},
    {SDL_SCANCODE_I, "KeyI", 'I', 0x17},
    {SDL_SCANCODE_O, "KeyO", 'O', 0x18},
    {SDL_SCANCODE_P, "KeyP", 'P', 0x19},
    {SDL_SCANCODE_LEFTBRACKET, "BracketLeft", VK_OEM_4, 0x1A},
    {SDL_SCANCODE_RIGHTBRACKET, "BracketRight", VK_OEM_6, 0x1B},
    {SDL_SCANCODE_RETURN, "Enter", VK_RETURN, 0x1C},
    {SDL_SCANCODE_KP_ENTER, "NumpadEnter", VK_RETURN, 0x1C, EXTENDED},
    {SDL_SCANCODE_LCTRL, "ControlLeft", VK_CONTROL, 0x1D},
    {SDL_SCANCODE_RCTRL, "ControlRight", VK_CONTROL, 0x1D, EXTENDED},
    {SDL_SCANCODE_A, "KeyA", 'A', 0x1E},
    {SDL_SCANCODE_S, "KeyS", 'S', 0x1F},
    {SDL_SCANCODE_D, "KeyD", 'D', 0x20},
    {SDL_SCANCODE_F, "KeyF", 'F', 0x21},
    {SDL_SCANCODE_G, "KeyG", 'G', 0x22},
    {SDL_SCANCODE_H, "KeyH", 'H', 0x23},
    {SDL_SCANCODE_J, "KeyJ", 'J', 0x24},
    {SDL_SCANCODE_K, "KeyK", 'K', 0x25},
    {SDL_SCANCODE_L, "KeyL", 'L', 0x26},
    {SDL_SCANCODE_SEMICOLON, "Semicolon", VK_OEM_1, 0x27},
    {SDL_SCANCODE_APOSTROPHE, "Quote", VK_OEM_7, 0x28},
    {SDL_SCANCODE_GRAVE, "Backquote", VK_OEM_3, 0x29},
    {SDL_SCANCODE_LSHIFT, "ShiftLeft", VK_SHIFT, 0x2A},
    {SDL_SCANCODE_BACKSLASH, "Backslash", VK_OEM_5, 0x2B},
    {SDL_SCANCODE_Z, "KeyZ", 'Z', 0x2C},
    {SDL_SCANCODE_X, "KeyX", 'X', 0x2D},
    {SDL_SCANCODE_C, "KeyC", 'C', 0x2E},
    {SDL_SCANCODE_V, "KeyV", 'V', 0x2F},
    {SDL_SCANCODE_B, "KeyB", 'B', 0x30},
    {SDL_SCANCODE_N, "KeyN", 'N', 0x31},
    {SDL_SCANCODE_M, "KeyM", 'M', 0x32},
    {SDL_SCANCODE_COMMA, "Comma", VK_OEM_COMMA, 0x33},
    {SDL_SCANCODE_PERIOD, "Period", VK_OEM_PERIOD, 0x34},
    {SDL_SCANCODE_SLASH, "Slash", VK_OEM_2, 0x35},
    {SDL_SCANCODE_KP_DIVIDE, "NumpadDivide", VK_DIVIDE, 0x35, EXTENDED},
    {SDL_SCANCODE_RSHIFT, "ShiftRight", VK_SHIFT, 0x36},
    {SDL_SCANCODE_KP_MULTIPLY, "NumpadMultiply", VK_MULTIPLY, 0x37},
    {SDL_SCANCODE_LALT, "AltLeft", VK_MENU, 0x38},
    {SDL_SCANCODE_RALT, "AltRight", VK_MENU, 0x38, EXTENDED},
    {SDL_SCANCODE_SPACE, "Space", VK_SPACE, 0x39},
    {SDL_SCANCODE_CAPSLOCK, "CapsLock", VK_CAPITAL, 0x3A},
    {SDL_SCANCODE_F1, "F1", 0x70, 0x3B},
    {SDL_SCANCODE_F2, "F2", 0x71, 0x3C},
    {SDL_SCANCODE_F3, "F3", 0x72, 0x3D},
    {SDL_SCANCODE_F4, "F4", 0x73, 0x3E},
    {SDL_SCANCODE_F5, "F5", 0x74, 0x3F},
    {SDL_SCANCODE_F6, "F6", 0x75, 0x40},
    {SDL_SCANCODE_F7, "F7", 0x76, 0x41},
    {SDL_SCANCODE_F8, "F8", 0x77, 0x42},
    {SDL_SCANCODE_F9, "F9", 0x78, 0x43},
    {SDL_SCANCODE_F10, "F10", 0x79, 0x44},
    {SDL_SCANCODE_PAUSE, "Pause", VK_PAUSE, 0x45},
    {SDL_SCANCODE_NUMLOCKCLEAR, "NumLock", VK_NUMLOCK, 0x45, EXTENDED},
    {SDL_SCANCODE_SCROLLLOCK, "ScrollLock", VK_SCROLL, 0x46},
    {SDL_SCANCODE_KP_7, "Numpad7", 0x67, 0x47},
    {SDL_SCANCODE_HOME, "Home", VK_HOME, 0x47, EXTENDED},
    {SDL_SCANCODE_KP_8, "Numpad8", 0x68, 0x48},
    {SDL_SCANCODE_UP, "ArrowUp", VK_UP, 0x48, EXTENDED},
    {SDL_SCANCODE_KP_9, "Numpad9", 0x69, 0x49},
    {SDL_SCANCODE_PAGEUP, "PageUp", VK_PRIOR, 0x49, EXTENDED},
    {SDL_SCANCODE_KP_MINUS, "NumpadSubtract", VK_SUBTRACT, 0x4A},
    {SDL_SCANCODE_KP_4, "Numpad4", 0x64, 0x4B},
    {SDL_SCANCODE_LEFT, "ArrowLeft", VK_LEFT, 0x4B, EXTENDED},
    {SDL_SCANCODE_KP_5, "Numpad5", 0x65, 0x4C},
    {SDL_SCANCODE_KP_6, "Numpad6", 0x66, 0x4D},
    {SDL_SCANCODE_RIGHT, "ArrowRight", VK_RIGHT, 0x4D, EXTENDED},
    {SDL_SCANCODE_KP_PLUS, "NumpadAdd", VK_ADD, 0x4E},
    {SDL_SCANCODE_KP_1, "Numpad1", 0x61, 0x4F},
    {SDL_SCANCODE_END, "End", VK_END, 0x4F, EXTENDED},
    {SDL_SCANCODE_KP_2, "Numpad2", 0x62, 0x50},
    {SDL_SCANCODE_DOWN, "ArrowDown", VK_DOWN, 0x50, EXTENDED},
    {SDL_SCANCODE_KP_3, "Numpad3", 0x63, 0x51},
    {SDL_SCANCODE_PAGEDOWN, "PageDown", VK_NEXT, 0x51, EXTENDED},
    {SDL_SCANCODE_KP_0, "Numpad0", 0x60, 0x52},
    {SDL_SCANCODE_INSERT, "Insert", VK_INSERT, 0x52, EXTENDED},
    {SDL_SCANCODE_KP_PERIOD, "NumpadDecimal", VK_DECIMAL, 0x53},
    {SDL_SCANCODE_DELETE, "Delete", VK_DELETE, 0x53, EXTENDED},
    {SDL_SCANCODE_NONUSBACKSLASH, "IntlBackslash", VK_OEM_102, 0x56},
    {SDL_SCANCODE_F11, "F11", 0x7A, 0x57},
    {SDL_SCANCODE_F12, "F12", 0x7B, 0x58},
    {SDL_SCANCODE_LGUI, "MetaLeft", VK_LWIN, 0x5B, EXTENDED},
    {SDL_SCANCODE_RGUI, "MetaRight", VK_RWIN, 0x5C, EXTENDED},
    {SDL_SCANCODE_APPLICATION, "ContextMenu", VK_APPS, 0x5D, EXTENDED},
};

// Puts every field of a key into one line of text, so that a single EXPECT_EQ compares them all
// and a failure prints both keys in full. A null key, from a lookup that found nothing, becomes
// "no key" and fails as text instead of being dereferenced.
std::string describe(const keys::key *key)
{
    if (!key)
        return "no key";
    // Fixed size: snprintf cuts off a longer line rather than writing past the buffer.
    char text[96];
    // %02X pads to at least two hex digits, e.g. 0x1C for Enter. The virtual key is cast because
    // %X takes an unsigned int and WPARAM may be wider.
    snprintf(text, sizeof text, "%s: virtual key 0x%02X, scan code 0x%02X%s", key->code,
             (unsigned)key->virtual_key, key->scan_code, key->extended ? " extended" : "");
    return text;
}

// Words a table row through the same formatter, so both sides of each comparison are written
// alike.
std::string describe(const expected_key &key)
{
    // An aggregate initialiser fills fields in their declared order, so this list must follow
    // keys::key's own order: code, SDL scan code, virtual key, scan code, extended.
    keys::key as_key = {key.code, key.scancode, key.virtual_key, key.scan_code, key.extended};
    return describe(&as_key);
}

// Both lookups must give the whole row, so a key the two back ends word differently fails on the
// side that differs.
TEST(Keys, EachKeyIsWordedAsWindowsWordsItByItsCodeAndByItsSdlScanCode)
{
    for (const expected_key &expected : WINDOWS_KEYS) {
        EXPECT_EQ(describe(keys::by_code(expected.code)), describe(expected)) << "by code";
        // SDL's own name for the scan code labels a failure, since the enum value alone is only a
        // number.
        EXPECT_EQ(describe(live::key_of(expected.scancode)), describe(expected))
            << "by SDL scan code " << SDL_GetScancodeName(expected.scancode);
    }
}

// The table must hold exactly as many entries as this list, with no code and no usage twice. With
// each row already found by both lookups above, it then holds these keys and no other.
TEST(Keys, TheTableHasEveryKeyOnceAndNoOther)
{
    EXPECT_EQ(keys::TABLE_SIZE, std::size(WINDOWS_KEYS));
    std::set<std::string> codes;
    std::set<int> usages;
    for (size_t i = 0; i < keys::TABLE_SIZE; ++i) {
        EXPECT_TRUE(codes.insert(keys::TABLE[i].code).second) << keys::TABLE[i].code;
        // A usage shared by two entries would let one SDL scan code stand for both keys, so each
        // must be distinct, as each code must.
        EXPECT_TRUE(usages.insert(keys::TABLE[i].usage).second) << keys::TABLE[i].code;
    }
}

/* Letters are named by their place on both back ends: the key that SDL calls A (on an AZERTY
   layout it types Q) is A, as "KeyA" is. */
TEST(Keys, LettersAreTheirPlaces)
{
    // Steps through SDL_SCANCODE_A onward by offset, which relies on SDL numbering the letter scan
    // codes A to Z consecutively.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        std::string code = std::string("Key") + letter;
        const keys::key *key = live::key_of((SDL_Scancode)(SDL_SCANCODE_A + (letter - 'A')));
        ASSERT_NE(key, nullptr) << letter;
        // The virtual key is the uppercase letter's character code, e.g. 0x51 for Q, whatever the
        // layout types.
        EXPECT_EQ(key->virtual_key, (WPARAM)letter);
        // Compares pointers, so the two lookups must land on the same table entry, not merely on
        // equal ones.
        EXPECT_EQ(key, keys::by_code(code.c_str())) << code;
    }
}

// Each lookup answers a key it does not have with nullptr, which is what callers can test for.
TEST(Keys, UnknownKeysHaveNone)
{
    EXPECT_EQ(keys::by_code(""), nullptr);
    // F13 has a code that a browser can send but no row here, so it is not found.
    EXPECT_EQ(keys::by_code("F13"), nullptr);
    EXPECT_EQ(live::key_of(SDL_SCANCODE_UNKNOWN), nullptr);
    EXPECT_EQ(live::key_of(SDL_SCANCODE_PRINTSCREEN), nullptr) << "Windows posts only its release";
}

} // namespace
