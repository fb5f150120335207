#compdef tessaro-cli
# zsh completion for tessaro-cli

local curcontext=$curcontext state line ret=1
typeset -A opt_args

local -a source_opts
source_opts=(
  '(-k --keyfile --sealed)'{-k+,--keyfile=}'[keyfile to build the tables from]:keyfile:_files'
  '(-k --keyfile --sealed)--sealed=[sealed keyfile to mount with its password]:sealed file:_files'
  '(-k --keyfile)--standalone[with --sealed: read the whole file when no sealed keyfile at its end opens]'
)

_arguments -C \
  '(- *)--help[print a summary of the command line]' \
  '(- *)'{-V,--version}'[print the version]' \
  '1:subcommand:->subcommand' \
  '*::option:->option' && ret=0

case $state in
  subcommand)
    local -a subcommands
    subcommands=(
      'derive:print the password for a site'
      'seal:seal a keyfile with a password onto the end of a host file'
      'tabula:print the 105 rows of a table'
      'fingerprint:print the fingerprints of a keyfile and a master password'
      "help:print the usage, or a subcommand's options"
    )
    _describe -t subcommands subcommand subcommands && ret=0
    ;;
  option)
    case $line[1] in
      derive)
        _arguments $source_opts \
          '(-s --site)'{-s+,--site=}'[site or application name]:name: ' \
          '(-u --username)'{-u+,--username=}'[user name]:name: ' \
          '(-m --master)'{-m,--master}'[ask for a master password]' \
          '(-l --length)'{-l+,--length=}'[password length, 6 to 64]:length:({6..64})' \
          '--no-symbols[letters and digits only]' \
          '(-c --clip)'{-c+,--clip=}'[put the password on the clipboard, cleared after some seconds]::seconds: ' \
          '--expect=[fail unless the keyfile fingerprint code is CODE]:code: ' \
          '--accept-weak-keyfile[use a degenerate keyfile anyway, with a warning]' \
          '--help[print a summary of the command line]' && ret=0
        ;;
      seal)
        _arguments \
          '(-k --keyfile)'{-k+,--keyfile=}'[keyfile to seal]:keyfile:_files' \
          '--host=[file the sealed keyfile is appended to]:host file:_files' \
          '--accept-weak-keyfile[use a degenerate keyfile anyway, with a warning]' \
          '--help[print a summary of the command line]' && ret=0
        ;;
      tabula)
        _arguments $source_opts \
          '--alnum[the letters-and-digits table instead of the symbols table]' \
          '--expect=[fail unless the keyfile fingerprint code is CODE]:code: ' \
          '--accept-weak-keyfile[use a degenerate keyfile anyway, with a warning]' \
          '--help[print a summary of the command line]' && ret=0
        ;;
      help)
        _arguments '1:subcommand:(derive seal tabula fingerprint)' && ret=0
        ;;
      fingerprint)
        _arguments $source_opts \
          '(-m --master)'{-m,--master}'[ask for a master password]' \
          '--expect=[fail unless the keyfile fingerprint code is CODE]:code: ' \
          '--accept-weak-keyfile[use a degenerate keyfile anyway, with a warning]' \
          '--help[print a summary of the command line]' && ret=0
        ;;
    esac
    ;;
esac
return ret
