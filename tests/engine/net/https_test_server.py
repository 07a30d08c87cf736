# A static HTTPS server for the tests: serves a folder on 127.0.0.1, prints its port, and knows a few
# special addresses:
#   /cut/<n>[/anything]      announces n bytes, sends half of them and closes the connection;
#   /announce/<n>[/anything] announces n bytes and sends none (the client must refuse before reading);
#   /chunked/<n>[/anything]  sends n bytes in chunks, with no length announced;
#   /to?<address>            a 302 redirect to the URL-encoded address (which may be another /to?...);
#   /loop                    a 302 redirect to itself;
#   /stall[/anything]        answers nothing for two minutes (a download that hangs).
import argparse
import functools
import http.server
import ssl
import sys
import time
import urllib.parse


class Handler(http.server.SimpleHTTPRequestHandler):
    def do_GET(self):
        if self.path.startswith("/cut/"):
            size = int(self.path[len("/cut/"):].split("/")[0])
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", str(size))
            self.end_headers()
            self.wfile.write(b"x" * (size // 2))
            self.wfile.flush()
            self.close_connection = True
            return
        if self.path.startswith("/stall"):
            time.sleep(120)
            return
        if self.path.startswith("/announce/"):
            self.send_response(200)
            self.send_header("Content-Length", self.path[len("/announce/"):].split("/")[0])
            self.end_headers()
            self.close_connection = True
            return
        if self.path.startswith("/chunked/"):
            size = int(self.path[len("/chunked/"):].split("/")[0])
            self.protocol_version = "HTTP/1.1"
            self.send_response(200)
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            piece = b"x" * 16384
            while size > 0:
                part = piece[:size]
                self.wfile.write(b"%x\r\n%s\r\n" % (len(part), part))
                size -= len(part)
            self.wfile.write(b"0\r\n\r\n")
            self.close_connection = True
            return
        if self.path.startswith("/to?") or self.path == "/loop":
            target = urllib.parse.unquote(self.path[len("/to?"):]) if self.path != "/loop" else "/loop"
            self.send_response(302)
            self.send_header("Location", target)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        super().do_GET()

    def log_message(self, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    # Clients that give up mid-transfer (the tests cause that on purpose) are not worth a traceback.
    def handle_error(self, request, client_address):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    arguments = parser.parse_args()
    handler = functools.partial(Handler, directory=arguments.root)
    server = Server(("127.0.0.1", 0), handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(arguments.cert, arguments.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    sys.stdout.close()
    server.serve_forever()


main()
