"""Headless Chromium driven over the DevTools protocol, and a local web server for a page's folder.

The browser speaks the protocol on a pipe (--remote-debugging-pipe: commands on its descriptor 3,
answers and events on 4, each message a JSON text ended by a NUL byte), so nothing but the
standard library is needed. Each browser gets a fresh profile folder and is stopped by its own
process id.
"""
import functools
import http.server
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.parse

BROWSERS = ("chromium-headless-shell", "chromium")

# NOTE: WebGL in a headless browser without a GPU runs on SwiftShader, which Chromium offers to
# pages only when told that it may. The other switches keep it off the network.
SWITCHES = [
    "--headless",
    "--enable-unsafe-swiftshader",
    "--use-angle=swiftshader",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-default-apps",
    "--disable-extensions",
    "--no-first-run",
    "--no-default-browser-check",
    "--mute-audio",
    "--hide-scrollbars",
]


class ProtocolError(Exception):
    pass


class Chromium:
    """One browser with one page, the session that drives it, and the events it sent."""

    def __init__(self, width=800, height=700, switches=()):
        browser = next(filter(None, map(shutil.which, BROWSERS)), None)
        if not browser:
            raise RuntimeError("no headless Chromium: install chromium-headless-shell")
        self.profile = tempfile.mkdtemp(prefix="orvalune-chromium-")
        to_browser, self.commands = os.pipe()
        self.answers, from_browser = os.pipe()
        arguments = [browser, *SWITCHES, *switches, "--remote-debugging-pipe",
                     f"--user-data-dir={self.profile}", f"--window-size={width},{height}"]
        if os.geteuid() == 0:
            arguments.append("--no-sandbox")
        # The shell puts the pipes where the browser expects them, which subprocess cannot.
        place_pipes = f'exec "$0" "$@" 3<&{to_browser} 4>&{from_browser}'
        # NOTE: a headless browser needs no display, and one that DISPLAY names but that has
        # gone (a test's Xvfb, stopped) leaves it without WebGL.
        environment = {name: value for name, value in os.environ.items() if name != "DISPLAY"}
        self.process = subprocess.Popen(["sh", "-c", place_pipes, *arguments],
                                        pass_fds=(to_browser, from_browser), env=environment,
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        os.close(to_browser)
        os.close(from_browser)
        self.unread = b""
        self.next_id = 0
        self.events = []
        self.session = None
        target = self.command("Target.createTarget", url="about:blank")["targetId"]
        self.session = self.command("Target.attachToTarget", targetId=target,
                                    flatten=True)["sessionId"]
        for domain in ("Page", "Runtime", "Log"):
            self.command(domain + ".enable")

    def close(self):
        try:
            self.command("Browser.close", session=None)
            self.process.wait(timeout=10)
        except (ProtocolError, OSError, subprocess.TimeoutExpired):
            self.process.kill()
            self.process.wait()
        os.close(self.commands)
        os.close(self.answers)
        shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def _receive(self, deadline):
        while b"\0" not in self.unread:
            if time.monotonic() > deadline:
                raise ProtocolError("the browser did not answer in time")
            chunk = os.read(self.answers, 1 << 20)
            if not chunk:
                raise ProtocolError("the browser closed its pipe")
            self.unread += chunk
        message, self.unread = self.unread.split(b"\0", 1)
        return json.loads(message)

    def command(self, method, session=..., timeout=60, **params):
        """Sends a command to the page's session (or the browser's, with session=None) and
        returns its result; events that arrive meanwhile are kept in self.events."""
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        session = self.session if session is ... else session
        if session:
            message["sessionId"] = session
        os.write(self.commands, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            answer = self._receive(deadline)
            if answer.get("id") != self.next_id:
                self.events.append(answer)
                continue
            if "error" in answer:
                raise ProtocolError(f"{method}: {answer['error'].get('message')}")
            return answer.get("result", {})

    def wait_for_event(self, method, timeout=120):
        """The first event of that name not yet waited for, kept or still to come."""
        deadline = time.monotonic() + timeout
        while True:
            for index, event in enumerate(self.events):
                if event.get("method") == method:
                    return self.events.pop(index)
            self.events.append(self._receive(deadline))

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page, awaited when it is a promise."""
        result = self.command("Runtime.evaluate", expression=expression, returnByValue=True,
                              awaitPromise=True)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise ProtocolError(f"{expression}: {details.get('exception', details).get('description')}")
        return result["result"].get("value")

    def console_texts(self):
        """What the page wrote to its console and the browser logged for it, so far."""
        texts = []
        for event in self.events:
            if event.get("method") == "Runtime.consoleAPICalled":
                texts.append(" ".join(str(argument.get("value", "")) for argument in
                                      event["params"]["args"]))
            elif event.get("method") == "Log.entryAdded":
                texts.append(event["params"]["entry"]["text"])
        return texts


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *_):
        pass


class Server:
    """Python's HTTP server for the folder of one page on a free port of 127.0.0.1, in a thread;
    url is the page's address."""

    def __init__(self, page):
        folder, name = os.path.split(page)
        handler = functools.partial(QuietHandler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/{urllib.parse.quote(name)}"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()
