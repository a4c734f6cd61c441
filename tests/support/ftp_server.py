"""An FTP server on a free port of 127.0.0.1 for the tests (pyftpdlib).

Prints the port it got on its first line. Appends to the log file one line per
control connection opened ("CONNECT") or closed ("DISCONNECT") and per command
received ("CMD <verb>"), so a test can see what a client sent.
"""

import argparse
import os
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


class DataHandler(TLS_DTPHandler):
    # Clients may start the data connection's TLS handshake before they send the
    # transfer command; the stock handler closes such a connection as idle.
    def readable(self):
        if self._ssl_accepting:
            return True
        return super().readable()


def slow_data_handler(base, rate):
    """A data handler that sends files at about rate bytes per second: a small
    chunk, then a pause with the channel out of the loop."""
    chunk = max(1, int(rate / 10))
    pause = chunk / rate

    class Slow(base):
        _sleeper = None

        def use_sendfile(self):
            return False

        def send(self, data):
            sent = super().send(data[:chunk])
            if sent and self.connected:
                self.del_channel()
                self._sleeper = self.ioloop.call_later(
                    pause, lambda: self.add_channel(events=self.ioloop.WRITE),
                    _errback=self.handle_error)
            return sent

        def close(self):
            if self._sleeper is not None and not self._sleeper.cancelled:
                self._sleeper.cancel()
            super().close()

    return Slow


def handler_class(base, log_path, size_extra, transfer_end):
    log = open(log_path, "a", buffering=1)

    class Handler(base):
        # A refused login is answered at once (the library waits 3 s).
        auth_failed_timeout = 0

        def on_connect(self):
            log.write("CONNECT\n")

        def on_disconnect(self):
            log.write("DISCONNECT\n")

        def pre_process_command(self, line, cmd, arg):
            log.write("CMD %s\n" % cmd)
            return super().pre_process_command(line, cmd, arg)

        def ftp_SIZE(self, path):
            if size_extra == 0 or not self.fs.isfile(self.fs.realpath(path)):
                return super().ftp_SIZE(path)
            self.respond("213 %d" % (self.fs.getsize(path) + size_extra))

        # The transfer's opening reply announces the same size, as many servers
        # write it: "150 ... (N bytes).".
        def ftp_RETR(self, file):
            self._announced = self.fs.getsize(file) + size_extra if size_extra else None
            return super().ftp_RETR(file)

        def respond(self, resp, *args, **kwargs):
            if getattr(self, "_announced", None) is not None and resp.startswith("150 "):
                resp = "%s (%d bytes)." % (resp.rstrip("."), self._announced)
                self._announced = None
            # A transfer's end as a faulty server gives it: the connection
            # closed, another reply, or none at all.
            if resp.startswith("226 ") and transfer_end:
                if transfer_end == "drop":
                    return self.close()
                if transfer_end == "silent":
                    return None
                resp = "426 Connection closed; transfer aborted."
            return super().respond(resp, *args, **kwargs)

    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--plain", action="store_true", help="no TLS at all")
    parser.add_argument("--size-extra", type=int, default=0,
                        help="bytes added to every SIZE answer")
    parser.add_argument("--rate", type=float, default=0,
                        help="bytes per second files are sent at (0: no limit)")
    parser.add_argument("--transfer-end", choices=["", "drop", "silent", "426"], default="",
                        help="instead of a transfer's 226: close the connection, say nothing, or 426")
    args = parser.parse_args()

    if args.plain:
        handler = handler_class(FTPHandler, args.log, args.size_extra, args.transfer_end)
    else:
        handler = handler_class(TLS_FTPHandler, args.log, args.size_extra, args.transfer_end)
        handler.certfile = args.cert
        handler.keyfile = args.key
        handler.tls_control_required = True
        handler.tls_data_required = True
        handler.dtp_handler = DataHandler
    if args.rate > 0:
        handler.dtp_handler = slow_data_handler(handler.dtp_handler, args.rate)

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elr")
    handler.authorizer = authorizer

    server = FTPServer(("127.0.0.1", 0), handler)
    # The test program holds the standard input open; when it ends, so does the server.
    threading.Thread(target=lambda: (sys.stdin.read(), os._exit(0)), daemon=True).start()
    print(server.address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
