"""Serves the built web page on 127.0.0.1 beside the local deadhall-service, which is told
to answer the page's origin, until Ctrl-C.

usage: serve.py --page build-web --service PATH/deadhall-service --game-info FILE [--port N]"""

import argparse
import os
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import webpage  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--page", required=True)
    parser.add_argument("--service", required=True)
    parser.add_argument("--game-info", required=True)
    parser.add_argument("--port", type=int, default=8780)
    args = parser.parse_args()
    server = webpage.PageServer(args.page, args.port)
    data = os.path.join(os.environ.get("XDG_DATA_HOME", os.path.expanduser("~/.local/share")),
                        "Korvel", "Deadhall", "web-service")
    os.makedirs(data, exist_ok=True)
    service = None
    try:
        service = webpage.Service(args.service, args.game_info, server.origin, data_dir=data)
        print(f"The local service on 127.0.0.1:{webpage.SERVICE_PORT} (its data in {data}).")
    except RuntimeError as error:
        print(f"No service started ({error}); the page plays offline or with what answers there.")
    print(f"Open {server.origin}/ in a browser; Ctrl-C stops.")
    signal.signal(signal.SIGTERM, signal.default_int_handler)  # a plain kill stops it the same way
    try:
        while True:
            time.sleep(3600)
    except KeyboardInterrupt:
        pass
    finally:
        if service:
            service.close()
        server.close()


if __name__ == "__main__":
    main()
