# Sourced by the scripts that need a Debian package archive: the machine's own APT sources say
# where it is, so the project names no mirror.
#   apt_source_uri SUITE   prints the first enabled "deb" URI that serves SUITE (e.g. bookworm,
#                          bookworm-security), or nothing
apt_source_uri() {
  local suite=$1 file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -r "$file" ] || continue
    case "$file" in
      *.sources)
        # deb822 stanzas: Types, URIs and Suites fields, a blank line between stanzas.
        awk -v want="$suite" '
          function flush() {
            if (types ~ /(^| )deb( |$)/ && enabled != "no" && (" " suites " ") ~ (" " want " "))
              { split(uris, u, " "); if (u[1] != "") { print u[1]; found = 1; exit } }
            types = uris = suites = ""; enabled = "yes"
          }
          BEGIN { enabled = "yes" }
          /^[[:space:]]*#/ { next }
          /^[[:space:]]*$/ { flush(); next }
          { key = tolower($1); sub(/^[^:]*:[[:space:]]*/, ""); }
          key == "types:" { types = $0 } key == "uris:" { uris = $0 }
          key == "suites:" { suites = $0 } key == "enabled:" { enabled = tolower($0) }
          END { if (!found) flush() }' "$file"
        ;;
      *)
        # One-line entries: deb [options] URI SUITE COMPONENT...
        sed -e 's/#.*//' -e 's/\[[^]]*\]//' "$file" |
          awk -v want="$suite" '$1 == "deb" && $3 == want { print $2; exit }'
        ;;
    esac
  done | head -n 1
}
