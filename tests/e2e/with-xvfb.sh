#!/usr/bin/env bash
# Runs a command with DISPLAY set to a private Xvfb, started and stopped the one way every test does.
# usage: with-xvfb.sh command [arguments...]
set -euo pipefail
source "$(dirname "$0")/lib.sh"
start_xvfb
"$@"
