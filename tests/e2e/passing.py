"""What the display proxies of the tests pass between a client and its
server: data with the file descriptors that come along with it."""
import array
import os
import socket

FD_ROOM = socket.CMSG_SPACE(28 * array.array("i").itemsize)


def receive(source):
    data, ancillary, _, _ = source.recvmsg(65536, FD_ROOM)
    fds = array.array("i")
    for level, kind, payload in ancillary:
        if level == socket.SOL_SOCKET and kind == socket.SCM_RIGHTS:
            fds.frombytes(payload[: len(payload) - len(payload) % fds.itemsize])
    return data, list(fds)


def send(target, data, fds):
    """Sends data, with fds along its first byte, then closes our copies."""
    ancillary = [(socket.SOL_SOCKET, socket.SCM_RIGHTS, array.array("i", fds))] if fds else []
    while data:
        sent = target.sendmsg([data], ancillary)
        data, ancillary = data[sent:], []
    for fd in fds:
        os.close(fd)
