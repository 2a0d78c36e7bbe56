#!/usr/bin/python3 -B
"""A compositor's protocol error, produced on purpose: a proxy between one
Wayland client and the compositor that passes every message both ways (file
descriptors included), and once the client has settled (sent nothing for
half a second after its start) sends it the error a compositor sends for a
request it rejects, wl_display.error, and closes the connection, as a
compositor does.
Usage: protocol_error.py LISTEN_SOCKET COMPOSITOR_SOCKET   (paths)"""
import select
import socket
import struct
import sys

from passing import receive, send

listen_path, compositor_path = sys.argv[1:]
listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
listener.bind(listen_path)
listener.listen(1)
client, _ = listener.accept()
compositor = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
compositor.connect(compositor_path)

# The compositor's messages go to the client whole, so that the error comes
# between two of them.
pending, pending_fds = b"", []
heard_from_client = False
while True:
    ready, _, _ = select.select([client, compositor], [], [], 0.5)
    if not ready and heard_from_client and not pending:
        break
    for source in ready:
        data, fds = receive(source)
        if not data:
            sys.exit(0)  # one side went first: nothing to produce
        if source is client:
            heard_from_client = True
            send(compositor, data, fds)
            continue
        pending += data
        pending_fds += fds
        whole = 0
        while len(pending) - whole >= 8:
            size = struct.unpack_from("=I", pending, whole + 4)[0] >> 16
            if len(pending) - whole < size:
                break
            whole += size
        if whole:
            send(client, pending[:whole], pending_fds)
            pending, pending_fds = pending[whole:], []

# wl_display.error(object_id, code, message) on the display, object 1:
# code 1, invalid_method, for a request on the display itself.
text = b"a request this compositor rejects\0"  # sent with its length, padded to 4 bytes
arguments = struct.pack("=III", 1, 1, len(text)) + text + b"\0" * (-len(text) % 4)
client.sendall(struct.pack("=II", 1, (8 + len(arguments)) << 16 | 0) + arguments)
client.close()
compositor.close()
