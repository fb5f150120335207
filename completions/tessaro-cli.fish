# fish completion for tessaro-cli

set -l subcommands derive seal tabula fingerprint help
set -l pool_commands derive tabula fingerprint

complete -c tessaro-cli -f
complete -c tessaro-cli -n "not __fish_seen_subcommand_from $subcommands" -a derive -d 'Print the password for a site'
complete -c tessaro-cli -n "not __fish_seen_subcommand_from $subcommands" -a seal -d 'Seal a keyfile onto the end of a host file'
complete -c tessaro-cli -n "not __fish_seen_subcommand_from $subcommands" -a tabula -d 'Print the 105 rows of a table'
complete -c tessaro-cli -n "not __fish_seen_subcommand_from $subcommands" -a fingerprint -d 'Print the fingerprints'
complete -c tessaro-cli -n "not __fish_seen_subcommand_from $subcommands" -a help -d "Print the usage, or a subcommand's options"
complete -c tessaro-cli -n "__fish_seen_subcommand_from help; and not __fish_seen_subcommand_from derive seal tabula fingerprint" -a "derive seal tabula fingerprint"
complete -c tessaro-cli -n "not __fish_seen_subcommand_from $subcommands" -s V -l version -d 'Print the version'
complete -c tessaro-cli -l help -d 'Print a summary of the command line'

complete -c tessaro-cli -n "__fish_seen_subcommand_from $subcommands" -s k -l keyfile -r -F -d Keyfile
complete -c tessaro-cli -n "__fish_seen_subcommand_from $pool_commands" -l sealed -r -F -d 'Sealed keyfile to mount'
complete -c tessaro-cli -n "__fish_seen_subcommand_from $pool_commands" -l standalone -d 'With --sealed: read the whole file when no sealed keyfile at its end opens'
complete -c tessaro-cli -n "__fish_seen_subcommand_from seal" -l host -r -F -d 'File the sealed keyfile is appended to'

complete -c tessaro-cli -n "__fish_seen_subcommand_from derive" -s s -l site -x -d 'Site or application name'
complete -c tessaro-cli -n "__fish_seen_subcommand_from derive" -s u -l username -x -d 'User name'
complete -c tessaro-cli -n "__fish_seen_subcommand_from derive fingerprint" -s m -l master -d 'Ask for a master password'
complete -c tessaro-cli -n "__fish_seen_subcommand_from derive" -s l -l length -x -a "(seq 6 64)" -d 'Password length'
complete -c tessaro-cli -n "__fish_seen_subcommand_from derive" -l no-symbols -d 'Letters and digits only'
complete -c tessaro-cli -n "__fish_seen_subcommand_from derive" -s c -l clip -d 'Put the password on the clipboard'
complete -c tessaro-cli -n "__fish_seen_subcommand_from tabula" -l alnum -d 'The letters-and-digits table'
complete -c tessaro-cli -n "__fish_seen_subcommand_from derive tabula fingerprint" -l expect -x -d 'Fail unless the keyfile fingerprint code is CODE'
complete -c tessaro-cli -n "__fish_seen_subcommand_from derive seal tabula fingerprint" -l accept-weak-keyfile -d 'Use a degenerate keyfile anyway, with a warning'
