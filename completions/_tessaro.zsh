#compdef tessaro
# zsh completion for tessaro

_arguments \
  '(- *)--help[print a summary of the command line]' \
  '(- *)--version[print the version]' \
  '1:keyfile:_files'
