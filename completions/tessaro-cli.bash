# bash completion for tessaro-cli                                          -*- shell-script -*-

_tessaro_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=""
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    # "--keyfile=FILE" arrives as "--keyfile" "=" "FILE", since "=" breaks words.
    local joined=""
    if [[ $cur == "=" ]]; then
        prev=${COMP_WORDS[COMP_CWORD - 1]}
        cur=""
        joined=1
    elif [[ $prev == "=" ]] && ((COMP_CWORD > 1)); then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
        joined=1
    fi
    COMPREPLY=()

    case $prev in
    --keyfile | -k | --sealed | --host)
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        return
        ;;
    --site | -s | --username | -u | --length | -l)
        # Free text: nothing to offer.
        return
        ;;
    --clip)
        # Its seconds follow "=" or come as the next word; nothing to offer for them, but after
        # "--clip " the next option may come instead.
        [[ -n $joined ]] && return
        ;;
    esac

    local subcommand="" word
    for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
        case $word in
        derive | seal | tabula | fingerprint | help)
            subcommand=$word
            break
            ;;
        esac
    done

    local words=""
    case $subcommand in
    "")
        if [[ $cur == -* ]]; then
            words="--help --version -V"
        else
            words="derive seal tabula fingerprint help"
        fi
        ;;
    help)
        # "help SUBCOMMAND": one subcommand name, then nothing.
        [[ ${COMP_WORDS[COMP_CWORD - 1]} == help ]] && words="derive seal tabula fingerprint"
        ;;
    derive)
        words="--keyfile -k --sealed --standalone --site -s --username -u --master -m --length -l
               --no-symbols --clip -c --expect --accept-weak-keyfile --help"
        ;;
    seal) words="--keyfile -k --host --accept-weak-keyfile --help" ;;
    tabula) words="--keyfile -k --sealed --standalone --alnum --expect --accept-weak-keyfile --help" ;;
    fingerprint)
        words="--keyfile -k --sealed --standalone --master -m --expect --accept-weak-keyfile --help"
        ;;
    esac
    mapfile -t COMPREPLY < <(compgen -W "$words" -- "$cur")
}
complete -F _tessaro_cli tessaro-cli
