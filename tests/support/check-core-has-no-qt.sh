#!/usr/bin/env bash
# Fails when a logic source includes a Qt header or the logic library refers to
# a Qt symbol. Window sources (frm*, Qt*) are the only place for Qt.
set -u
src=$1 lib=$2
bad=$(find "$src" -path "$src/app" -prune -o \( -name '*.cpp' -o -name '*.h' \) -print |
  grep -v -E '/(frm|Qt)[^/]*$' | xargs grep -l -E '#include *<Q|#include *<qt' 2>/dev/null)
if [ -n "$bad" ]; then echo "logic sources that include Qt: $bad"; exit 1; fi
syms=$(nm -C "$lib" 2>/dev/null | grep -E '\bQ[A-Z][A-Za-z]*::|qt_' | head)
if [ -n "$syms" ]; then echo "Qt symbols in the logic library: $syms"; exit 1; fi
echo "pavolistra_core: no Qt include, no Qt symbol"
