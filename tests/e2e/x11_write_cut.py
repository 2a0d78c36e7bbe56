#!/usr/bin/python3 -B
"""A display that stops taking the program's requests while the program still
hears from it: an X11 proxy between one client and an X server that passes
every message both ways (file descriptors included) until a line "cut" comes
on its standard input. Then it shuts the reading side of its end of the
client's connection, as the kernel does for a socket whose peer is going
away, and passes on what the client had sent until then: the client is told
nothing until it writes, and its next write fails (EPIPE, and SIGPIPE unless
the client ignores it). The server's messages still reach the client, so
that the test can make it draw, and so write.
It prints the display number it serves, and "cut" once the cut is made.
Its sockets are in the abstract namespace: it writes no file.
Usage: x11_write_cut.py SERVER_DISPLAY   (a number, as in DISPLAY=:N)"""
import os
import select
import socket
import sys

from passing import receive, send


def display_socket(number):
    return "\0/tmp/.X11-unix/X%d" % number


def listen_on_free_display():
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    for number in range(200, 1000):
        if os.path.exists("/tmp/.X11-unix/X%d" % number):
            continue
        try:
            listener.bind(display_socket(number))
        except OSError:
            continue
        listener.listen(1)
        return listener, number
    sys.exit("no free display number")


listener, number = listen_on_free_display()
print(number, flush=True)
client, _ = listener.accept()
listener.close()
server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
server.connect(display_socket(int(sys.argv[1])))

sources = [client, server, sys.stdin]
while True:
    ready, _, _ = select.select(sources, [], [])
    if sys.stdin in ready:
        line = sys.stdin.readline()
        if not line:
            break  # the test is done with us
        if line.strip() == "cut":
            client.shutdown(socket.SHUT_RD)
            # What the client sent before the cut still goes to the server,
            # so that a reply it waits for comes: after the cut it can only
            # learn of it by writing.
            while True:
                data, fds = receive(client)
                if not data:
                    break
                send(server, data, fds)
            sources.remove(client)
            print("cut", flush=True)
        continue
    try:
        for source in ready:
            data, fds = receive(source)
            if not data:
                break
            send(server if source is client else client, data, fds)
        else:
            continue
    except ConnectionError:
        pass
    break  # one side went away: so does the other
