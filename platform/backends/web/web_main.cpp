#include "web.h"

/* The program's start, as the platform's run-time start-up has it: WinMain's result is the
   exit status. */
int main()
{
    web::listen_to_page();
    ExitProcess((UINT)WinMain(GetModuleHandleA(NULL), NULL, (LPSTR) "", SW_SHOW));
}
