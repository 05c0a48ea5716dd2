#!/usr/bin/env bash
# Collects the translatable texts of src/ (every tr() call and the string table's marked
# texts, context "StringTable") into the translation packs' sources translations/*.ts,
# keeping the translations they already hold. Rerun it after adding or changing texts, then
# translate the new entries (those marked type="unfinished") with Qt Linguist or by hand.
# Texts that left the sources stay in the files marked "vanished" and are not compiled.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
for pack in ENU:en_US CAT:ca_ES; do
  "$lupdate" -silent -locations none -extensions cpp,h -source-language es_ES \
    -target-language "${pack#*:}" src -ts "translations/Tessaro${pack%%:*}.ts"
done
