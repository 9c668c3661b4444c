# bash completion for vorodorez-archive-cli: commands, their options and the values those take. Archives,
# sources and destinations are completed as file names by bash itself.

_vorodorez_archive_cli_values() {
    case $1 in
    --encoding) echo "auto utf8 gb18030 big5 shift_jis cp949 cp874 cp437 cp850 cp1252 cp866 cp1251" ;;
    --policy) echo "skip replace keepBoth newer" ;;
    --format) echo "zip 7z tar tar.gz tar.xz tar.zst" ;;
    --preset) echo "fastest balanced smallest longterm" ;;
    --error-format) echo "text json" ;;
    esac
}

_vorodorez_archive_cli_options() {
    case $1 in
    inspect) echo "--encoding --password-stdin" ;;
    extract) echo "--to --select --policy --encoding --password-stdin --accept-risks --keep-intact" ;;
    create) echo "--format --preset --password-stdin --volume-size" ;;
    test | delete | rename) echo "--password-stdin" ;;
    add) echo "--into --policy --password-stdin" ;;
    esac
}

_vorodorez_archive_cli() {
    local current=${COMP_WORDS[COMP_CWORD]}
    local previous=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()

    local values
    values=$(_vorodorez_archive_cli_values "$previous")
    if [ -n "$values" ]; then
        mapfile -t COMPREPLY < <(compgen -W "$values" -- "$current")
        return 0
    fi
    case $previous in
    --to)
        compopt -o filenames 2>/dev/null
        mapfile -t COMPREPLY < <(compgen -d -- "$current")
        return 0
        ;;
    --select | --into | --volume-size)
        # A member name, a folder of the archive or a size: nothing on this computer to offer.
        compopt +o default 2>/dev/null
        return 0
        ;;
    esac

    # The command is the first word that is neither a global option nor its value.
    local command="" i=1
    while [ "$i" -lt "$COMP_CWORD" ]; do
        case ${COMP_WORDS[i]} in
        --error-format) i=$((i + 1)) ;;
        -*) ;;
        *)
            command=${COMP_WORDS[i]}
            break
            ;;
        esac
        i=$((i + 1))
    done

    if [ -z "$command" ]; then
        mapfile -t COMPREPLY < <(compgen -W "inspect extract create test add delete rename
            --error-format --verbose --version --help" -- "$current")
        return 0
    fi
    case $current in
    -*) mapfile -t COMPREPLY < <(compgen -W "$(_vorodorez_archive_cli_options "$command") --help" -- "$current") ;;
    esac
    return 0
}

complete -o default -F _vorodorez_archive_cli vorodorez-archive-cli
