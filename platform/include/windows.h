/* The subset of the Win32 and WGL interface that our code calls, for the Linux build. Types,
   constants and values as the platform defines them; what the functions do is up to the back
   end that the program is linked with. */
#ifndef PLATFORM_WINDOWS_H
#define PLATFORM_WINDOWS_H

#include <stddef.h>
#include <stdint.h>

#define WINAPI
#define CALLBACK
/* Expands to the standard attribute, so the compiler knows that a call to ExitProcess never
   returns and that code after it cannot be reached. */
#define DECLSPEC_NORETURN [[noreturn]]

#ifndef FALSE
/* TRUE is defined only when FALSE was not already defined, so the pair always comes from the same
   header. */
#define FALSE 0
#define TRUE 1
#endif

/* BOOL is a plain int, so any nonzero return counts as success; test results against FALSE rather
   than comparing them with TRUE. */
typedef int BOOL;
typedef unsigned char BYTE;
typedef unsigned short WORD;
/* DWORD, UINT and LONG are built on int, not long, so that they keep the platform's 32 bits on
   Linux, where long is 64 bits wide. */
typedef unsigned int DWORD;
typedef unsigned int UINT;
typedef int LONG;
typedef long long LONGLONG;
typedef float FLOAT;
/* These follow the pointer size, so WPARAM, LPARAM and LRESULT can carry a pointer on a 64-bit
   build. */
typedef intptr_t INT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t UINT_PTR;
typedef uintptr_t ULONG_PTR;
typedef uintptr_t DWORD_PTR;
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;
typedef char *LPSTR;
typedef const char *LPCSTR;
typedef void *LPVOID;
typedef void *PVOID;

/* Each handle is a pointer to its own incomplete struct, so passing an HDC where an HWND is
   expected fails to compile. The struct is never defined, so a handle cannot be dereferenced. */
#define DECLARE_HANDLE(name) typedef struct name##__ *name
DECLARE_HANDLE(HWND);
DECLARE_HANDLE(HINSTANCE);
DECLARE_HANDLE(HDC);
DECLARE_HANDLE(HGLRC);
DECLARE_HANDLE(HICON);
DECLARE_HANDLE(HBRUSH);
DECLARE_HANDLE(HMENU);
/* HMODULE and HINSTANCE are the same type and can be used interchangeably, and so are HCURSOR and
   HICON. */
typedef HINSTANCE HMODULE;
typedef HICON HCURSOR;

typedef LRESULT (CALLBACK *WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef INT_PTR (WINAPI *PROC)(void);

typedef union {
    /* Only the 64-bit view is declared, so code that reads LowPart or HighPart will not compile
       against this header. */
    LONGLONG QuadPart;
} LARGE_INTEGER;

typedef struct {
    LONG left, top, right, bottom;
} RECT;

typedef struct {
    LONG x, y;
} POINT;

typedef struct {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
} MSG;

typedef struct {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
} WNDCLASSA;

/* 156 bytes, as on the platform; only the display fields that we set are named. */
typedef struct {
    BYTE dmDeviceName[32];
    WORD dmSpecVersion;
    WORD dmDriverVersion;
    WORD dmSize;
    WORD dmDriverExtra;
    DWORD dmFields;
    /* These 58 unnamed bytes keep the named fields at the platform's offsets: 32+2+2+2+2+4+58 puts
       dmLogPixels at 102 and dmBitsPerPel at 104, and the struct ends at 156. */
    BYTE dmPrinterFields[58];
    WORD dmLogPixels;
    DWORD dmBitsPerPel;
    DWORD dmPelsWidth;
    DWORD dmPelsHeight;
    DWORD dmDisplayFlags;
    DWORD dmDisplayFrequency;
    DWORD dmReserved[8];
} DEVMODEA;

/* The layout packs to 40 bytes: 8 bytes of header, then 20 one-byte fields to offset 28, then
   three DWORDs. nSize is expected to hold that size. */
typedef struct {
    WORD nSize;
    WORD nVersion;
    DWORD dwFlags;
    BYTE iPixelType;
    BYTE cColorBits;
    BYTE cRedBits, cRedShift, cGreenBits, cGreenShift, cBlueBits, cBlueShift;
    BYTE cAlphaBits, cAlphaShift;
    BYTE cAccumBits, cAccumRedBits, cAccumGreenBits, cAccumBlueBits, cAccumAlphaBits;
    BYTE cDepthBits;
    BYTE cStencilBits;
    BYTE cAuxBuffers;
    BYTE iLayerType;
    BYTE bReserved;
    DWORD dwLayerMask;
    DWORD dwVisibleMask;
    DWORD dwDamageMask;
} PIXELFORMATDESCRIPTOR;

/* For example, MAKELPARAM(10, 20) gives 0x0014000A, from which LOWORD yields 10 and HIWORD yields
   20. A coordinate of -5 comes back as 0xFFFB and has to be cast to a signed short to recover the
   sign. */
#define LOWORD(l) ((WORD)(((DWORD_PTR)(l)) & 0xFFFF))
#define HIWORD(l) ((WORD)((((DWORD_PTR)(l)) >> 16) & 0xFFFF))
/* Each half is cut to 16 bits before the shift, and the value passes through DWORD, so the upper
   32 bits of a 64-bit result are always zero. */
#define MAKEWPARAM(low, high) ((WPARAM)(DWORD)(((WORD)(low)) | ((DWORD)(WORD)(high)) << 16))
#define MAKELPARAM(low, high) ((LPARAM)(DWORD)(((WORD)(low)) | ((DWORD)(WORD)(high)) << 16))
/* A small integer id travels as a pointer value; 32512 fits in the WORD, so IDC_ARROW stays
   distinct from any real string address. */
#define MAKEINTRESOURCEA(i) ((LPSTR)(ULONG_PTR)(WORD)(i))

#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_OWNDC 0x0020
#define IDC_ARROW MAKEINTRESOURCEA(32512)
/* GetLastError reports this code when RegisterClassA fails only because the class is already
   registered, which lets a caller tell that case apart from a real failure. */
#define ERROR_CLASS_ALREADY_EXISTS 1410

#define WS_POPUP 0x80000000u
#define WS_CLIPSIBLINGS 0x04000000u
#define WS_CLIPCHILDREN 0x02000000u
#define WS_CAPTION 0x00C00000u
#define WS_SYSMENU 0x00080000u
#define WS_MINIMIZEBOX 0x00020000u
#define WS_EX_WINDOWEDGE 0x00000100u
#define WS_EX_APPWINDOW 0x00040000u
/* The cast gives INT_MIN as a signed int, so it can be passed straight to the int position and
   size parameters of CreateWindowExA. */
#define CW_USEDEFAULT ((int)0x80000000)
#define SW_HIDE 0
#define SW_SHOW 5

#define DM_BITSPERPEL 0x00040000u
#define DM_PELSWIDTH 0x00080000u
#define DM_PELSHEIGHT 0x00100000u
#define CDS_FULLSCREEN 0x00000004u
#define DISP_CHANGE_SUCCESSFUL 0
/* The failure code is negative because ChangeDisplaySettingsA returns a signed LONG. */
#define DISP_CHANGE_FAILED (-1)

#define PFD_DOUBLEBUFFER 0x00000001u
#define PFD_DRAW_TO_WINDOW 0x00000004u
#define PFD_SUPPORT_OPENGL 0x00000020u
#define PFD_TYPE_RGBA 0

#define SPI_GETSCREENSAVEACTIVE 0x0010
#define SPI_SETSCREENSAVEACTIVE 0x0011

#define PM_REMOVE 0x0001
#define WM_DESTROY 0x0002
#define WM_ACTIVATE 0x0006
#define WM_CLOSE 0x0010
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_MOUSEMOVE 0x0200
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010
#define KF_EXTENDED 0x0100 /* in the key data's high word: an extended key (E0-prefixed) */
#define KF_ALTDOWN 0x2000 /* and: Alt is held */
#define KF_REPEAT 0x4000  /* and: the key was down before */
#define KF_UP 0x8000      /* and: the key is going up */
/* WM_ACTIVATE carries this state in the low word of wParam, so compare LOWORD(wParam) with it, not
   the whole wParam. */
#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define MB_OK 0x00000000u
#define IDOK 1

/* Virtual-key codes; letters and digits are their upper-case ASCII codes. */
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_LWIN 0x5B
#define VK_RWIN 0x5C
#define VK_APPS 0x5D
/* The keypad digits follow each other: VK_NUMPAD0 + 7 is 0x67, the code for keypad 7. */
#define VK_NUMPAD0 0x60
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
/* The function keys run consecutively from VK_F1, so Fn is VK_F1 + n - 1, for example F10 = 0x70 +
   9 = 0x79. */
#define VK_F1 0x70
#define VK_F10 0x79
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91
#define VK_OEM_1 0xBA
#define VK_OEM_PLUS 0xBB
#define VK_OEM_COMMA 0xBC
#define VK_OEM_MINUS 0xBD
#define VK_OEM_PERIOD 0xBE
#define VK_OEM_2 0xBF
#define VK_OEM_3 0xC0
#define VK_OEM_4 0xDB
#define VK_OEM_5 0xDC
#define VK_OEM_6 0xDD
#define VK_OEM_7 0xDE
#define VK_OEM_102 0xE2

#ifdef __cplusplus
extern "C" {
#endif

/* The program's entry, called by the run-time start-up. */
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show);

/* KERNEL32 */
HMODULE WINAPI GetModuleHandleA(LPCSTR name);
DWORD WINAPI GetLastError(void);
DWORD WINAPI GetTickCount(void);
/* Elapsed seconds are the difference between two counts divided by the frequency; a difference of
   3000 at a frequency of 1000000 is 3 ms. */
BOOL WINAPI QueryPerformanceFrequency(LARGE_INTEGER *frequency);
BOOL WINAPI QueryPerformanceCounter(LARGE_INTEGER *count);
void WINAPI Sleep(DWORD milliseconds);
DECLSPEC_NORETURN void WINAPI ExitProcess(UINT status);

/* USER32 */
HICON WINAPI LoadIconA(HINSTANCE instance, LPCSTR name);
HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name);
/* RegisterClassA returns the class atom, with zero signalling failure; GetLastError then gives the
   reason. */
WORD WINAPI RegisterClassA(const WNDCLASSA *window_class);
LONG WINAPI ChangeDisplaySettingsA(DEVMODEA *mode, DWORD flags);
/* ShowCursor returns the new display counter, and the cursor is visible only while that counter is
   zero or above. */
int WINAPI ShowCursor(BOOL show);
BOOL WINAPI AdjustWindowRectEx(RECT *rect, DWORD style, BOOL menu, DWORD ex_style);
HWND WINAPI CreateWindowExA(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style,
                            int x, int y, int width, int height, HWND parent, HMENU menu,
                            HINSTANCE instance, LPVOID param);
HDC WINAPI GetDC(HWND window);
int WINAPI ReleaseDC(HWND window, HDC dc);
BOOL WINAPI DestroyWindow(HWND window);
BOOL WINAPI SystemParametersInfoA(UINT action, UINT param, PVOID data, UINT flags);
BOOL WINAPI ShowWindow(HWND window, int command);
BOOL WINAPI SetForegroundWindow(HWND window);
HWND WINAPI SetFocus(HWND window);
LRESULT WINAPI DefWindowProcA(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
/* Passing 0 for both first and last accepts every message, and PM_REMOVE takes the message off the
   queue. */
BOOL WINAPI PeekMessageA(MSG *message, HWND window, UINT first, UINT last, UINT remove);
BOOL WINAPI TranslateMessage(const MSG *message);
LRESULT WINAPI DispatchMessageA(const MSG *message);
BOOL WINAPI WaitMessage(void);
int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

/* GDI32 and OPENGL32 */
int WINAPI ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR *descriptor);
BOOL WINAPI SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR *descriptor);
BOOL WINAPI SwapBuffers(HDC dc);
HGLRC WINAPI wglCreateContext(HDC dc);
BOOL WINAPI wglMakeCurrent(HDC dc, HGLRC context);
BOOL WINAPI wglDeleteContext(HGLRC context);
/* The returned PROC must be cast to the real function type before it is called. */
PROC WINAPI wglGetProcAddress(LPCSTR name);
HGLRC WINAPI wglGetCurrentContext(void);
HDC WINAPI wglGetCurrentDC(void);

#ifdef __cplusplus
}
#endif

#endif
