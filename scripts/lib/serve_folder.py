"""Serves a folder on 127.0.0.1 until interrupted, and says so only once it
listens. A port that cannot be had, or a folder that is not there, ends it
at once with one line on standard error and exit code 1.

Usage: serve_folder.py PORT FOLDER [--check]   (--check: only see that the
port can be had, then let it go)"""
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".webmanifest": "application/manifest+json"}


def main():
    port, folder = sys.argv[1], sys.argv[2]
    if not port.isdigit() or not 1 <= int(port) <= 65535:
        sys.exit(f"serve-web.sh: the port must be a number from 1 to 65535, not '{port}'")
    handler = functools.partial(Handler, directory=folder)
    try:
        server = http.server.ThreadingHTTPServer(("127.0.0.1", int(port)), handler)
    except OSError as error:
        sys.exit(f"serve-web.sh: cannot serve on port {port}: {error.strerror}")
    if "--check" in sys.argv[3:]:
        server.server_close()
        return
    if not os.path.isfile(os.path.join(folder, "sortdemo.html")):
        sys.exit(f"serve-web.sh: there is no page to serve in {folder}")
    print(f"Sort Demo is served at http://localhost:{port}/sortdemo.html (Ctrl+C ends it)",
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
