"""The page that qev_web_page makes, as a browser parses it, with no browser:

    page_text_test.py SOURCE_DIR CMAKE

A title and data file names that HTML and a script would take for their own (quotes, a
backslash, an ampersand, an end of script) come back from the document as they were given, and
the page's scripts are the template's, whatever the names. Prints one line per check.
"""
import os
import subprocess
import sys
import tempfile
from html.parser import HTMLParser


class Page(HTMLParser):
    """The title, the data file names and the inline scripts, as the page's script finds them."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.title, self.data_files, self.scripts = "", [], []
        self.open = []
        self.in_data_files = False

    def handle_starttag(self, tag, attributes):
        if tag == "li" and self.in_data_files:
            self.data_files.append("")
        if tag == "ul" and dict(attributes).get("id") == "data-files":
            self.in_data_files = True
        if tag == "script":
            self.scripts.append("")
        self.open.append(tag)

    def handle_endtag(self, tag):
        if tag == "ul":
            self.in_data_files = False
        if self.open and self.open[-1] == tag:
            self.open.pop()

    def handle_data(self, data):
        where = self.open[-1] if self.open else None
        if where == "title":
            self.title += data
        elif where == "li" and self.in_data_files:
            self.data_files[-1] += data
        elif where == "script":
            self.scripts[-1] += data


def parse(path):
    page = Page()
    with open(path, encoding="utf-8") as text:
        page.feed(text.read())
    page.close()
    return page


failed = False


def check(what, passed):
    global failed
    print(("ok: " if passed else "FAIL: ") + what, flush=True)
    failed |= not passed


def main():
    source_dir, cmake = os.path.abspath(sys.argv[1]), sys.argv[2]
    title = "it's \"quoted\" \\ </script> &amp; <b>"
    names = ["plain.png", "it's.png", "back\\slash.png", "fish &amp chips.png", "<script>.png"]
    with tempfile.TemporaryDirectory() as work:
        page_file = os.path.join(work, "page.html")
        subprocess.run([cmake, "-DSOURCE_DIR=" + source_dir, "-DPAGE=" + page_file,
                        "-DTITLE=" + title, "-DNAMES=" + ";".join(os.path.join(work, name) for name in names),
                        "-P", os.path.join(source_dir, "tests", "web", "page_text.cmake")], check=True)
        page = parse(page_file)
    template = parse(os.path.join(source_dir, "platform", "backends", "web", "page.html"))
    check("the title reads back as given: " + page.title, page.title == title)
    check("the data file names read back as given: " + repr(page.data_files), page.data_files == names)
    check("the page's scripts are the template's", page.scripts == template.scripts)
    sys.exit(1 if failed else 0)


main()
