# Writes a program's page as qev_web_page does, without a build: cmake -DSOURCE_DIR=<checkout>
# -DPAGE=<file.html> -DTITLE=<title> -DNAMES=<file>[;<file>...] -P page_text.cmake
include(${SOURCE_DIR}/cmake/qev_program.cmake)
set_property(GLOBAL PROPERTY QEV_PAGE_TEMPLATE ${SOURCE_DIR}/platform/backends/web/page.html)
_qev_write_page(${PAGE} "${TITLE}" page.js ${NAMES})
