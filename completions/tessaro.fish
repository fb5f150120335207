# fish completion for tessaro: the one argument is the keyfile to start with.

complete -c tessaro -l help -d 'Print a summary of the command line'
complete -c tessaro -l version -d 'Print the version'
