/* The keys of a PC keyboard by their place, as Windows words them: written once for every back
   end that runs for real.

   A key is named by where it is, never by what the layout types with it: the live back end
   knows it by SDL's scan code (the USB HID usage, which is the key's place), the web back end by
   KeyboardEvent.code (its place, named after the US layout). Each key has the virtual-key code
   that it has on the US layout, whatever the layout in use (KeyQ is Q on a French layout too),
   and Windows' set-1 scan code, with the extended flag of the keys whose scan code is sent after
   an E0 prefix (the arrows and the block above them, the keypad's Enter and /, right Ctrl and
   Alt, the Windows and menu keys, Num Lock). desktop::post_key puts both in the key data.

   The keypad's digits and its point are VK_NUMPAD0 to VK_NUMPAD9 and VK_DECIMAL whatever the
   state of Num Lock. Print Screen is not here: Windows posts only its release. */
#ifndef PLATFORM_KEYS_H
#define PLATFORM_KEYS_H

#include <windows.h>

#include <stddef.h>

namespace keys {

struct key {
    const char *code; /* KeyboardEvent.code */
    int usage;        /* on the USB HID keyboard page (0x07), SDL's SDL_Scancode */
    WPARAM virtual_key;
    int scan_code;    /* set 1, without the E0 prefix */
    bool extended = false;
};

/* Every key, each once. */
extern const key TABLE[];
extern const size_t TABLE_SIZE;

/* The key of that code or usage; null for one that is not in the table. */
const key *by_code(const char *code);
const key *by_usage(int usage);

} // namespace keys

#endif
