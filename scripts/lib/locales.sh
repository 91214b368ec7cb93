# shellcheck shell=bash
# The locales that tests and builds run under, compiled from the locales
# package's sources into a folder of the caller's: no machine needs them
# generated beforehand, and nothing is written outside that folder. Through
# LOCPATH the C library (and so wine, which takes the user's regional
# settings from it) finds them there, and only there: C.UTF-8 is copied in
# beside them. Sourced; defines functions only.
#
#   use_private_locales FOLDER NAME...
#       NAME as LC_ALL takes it, LANGUAGE_TERRITORY.CHARSET (ru_RU.UTF-8);
#       each is compiled once into FOLDER; exports LOCPATH=FOLDER

use_private_locales() {
    local folder=$1 name log
    shift
    mkdir -p "$folder"
    for name in "$@"; do
        [ -f "$folder/$name/LC_CTYPE" ] && continue
        if ! log=$(localedef -i "${name%%.*}" -f "${name#*.}" "$folder/$name" 2>&1); then
            printf '%s\n' "$log" >&2
            echo "the locale $name could not be compiled (is the locales package installed?)" >&2
            return 1
        fi
    done
    [ -d "$folder/C.utf8" ] || cp -R /usr/lib/locale/C.utf8 "$folder/C.utf8"
    export LOCPATH=$folder
}
