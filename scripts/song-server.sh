#!/usr/bin/env bash
# Serves the built song-server folder (build/data/SongServer) over HTTPS on 127.0.0.1 with nginx, using a
# certificate authority made here on first use. The game trusts it through net.extraCaFile.
#   scripts/song-server.sh start   -> prints the base address to give song.serverBaseAddress
#   scripts/song-server.sh stop
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)/build/song-server"
content="$(pwd)/build/data/SongServer"
port="${LUMATREK_SONG_PORT:-8443}"

make_certificates() {
    [ -f "$root/server.crt" ] && return 0
    mkdir -p "$root"
    openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -subj "/CN=Lumatrek local song server CA" \
        -keyout "$root/ca.key" -out "$root/ca.crt" 2>/dev/null
    openssl req -newkey rsa:2048 -nodes -subj "/CN=127.0.0.1" \
        -keyout "$root/server.key" -out "$root/server.csr" 2>/dev/null
    printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\n' >"$root/server.ext"
    openssl x509 -req -in "$root/server.csr" -CA "$root/ca.crt" -CAkey "$root/ca.key" -CAcreateserial \
        -days 3650 -extfile "$root/server.ext" -out "$root/server.crt" 2>/dev/null
}

write_config() {
    mkdir -p "$root/temp" "$content/lumatrek"
    cat >"$root/nginx.conf" <<CONF
worker_processes 1;
pid $root/nginx.pid;
error_log $root/error.log;
events { worker_connections 64; }
http {
    access_log $root/access.log;
    client_body_temp_path $root/temp;
    proxy_temp_path $root/temp;
    fastcgi_temp_path $root/temp;
    uwsgi_temp_path $root/temp;
    scgi_temp_path $root/temp;
    types { audio/mpeg mp3; }
    default_type application/octet-stream;
    server {
        listen 127.0.0.1:$port ssl;
        ssl_certificate $root/server.crt;
        ssl_certificate_key $root/server.key;
        root $content;
        location /lumatrek/ { }
    }
}
CONF
}

stop() {
    if [ -f "$root/nginx.pid" ] && kill -0 "$(cat "$root/nginx.pid")" 2>/dev/null; then
        nginx -c "$root/nginx.conf" -p "$root" -s quit 2>/dev/null || kill "$(cat "$root/nginx.pid")"
    fi
    rm -f "$root/nginx.pid"
}

case "${1:-start}" in
start)
    command -v nginx >/dev/null || { echo "song-server: nginx is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
    make_certificates
    write_config
    stop
    nginx -c "$root/nginx.conf" -p "$root" -g "daemon on;" 2>"$root/start.log" ||
        { echo "song-server: nginx did not start: $(cat "$root/start.log")" >&2; exit 1; }
    echo "https://127.0.0.1:$port"
    ;;
stop) stop ;;
*) echo "usage: scripts/song-server.sh start|stop" >&2; exit 2 ;;
esac
