# bash completion for quorvale-positions
_quorvale_positions() {
  local cur prev split=false formats='listing diagram number arrangement fen epd pgn svg pdf'
  cur="${COMP_WORDS[COMP_CWORD]}"
  prev="${COMP_WORDS[COMP_CWORD - 1]}"
  # bash splits at the "=" of COMP_WORDBREAKS: "--format=f" comes as the words
  # "--format", "=" and "f", and right after the "=" the current word is "=" itself,
  # while what is completed is the empty text after it.
  if [[ "$cur" == "=" ]]; then
    cur=""
    split=true
  elif [[ "$prev" == "=" ]] && ((COMP_CWORD >= 2)); then
    prev="${COMP_WORDS[COMP_CWORD - 2]}"
    split=true
  fi
  case "$prev" in
    -f | --format)
      mapfile -t COMPREPLY < <(compgen -W "$formats" -- "$cur")
      return
      ;;
    --paper)
      mapfile -t COMPREPLY < <(compgen -W 'a4 letter' -- "$cur")
      return
      ;;
    --per-page)
      mapfile -t COMPREPLY < <(compgen -W '9 4 1' -- "$cur")
      return
      ;;
    --statement)
      mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      return
      ;;
    -n | --count | -s | --seed | --number | --exclude | --event | --reveal | --site | --date | \
      --first-round)
      COMPREPLY=()
      return
      ;;
  esac
  # The value of an option that takes none, or of no option: nothing to offer.
  if $split; then
    COMPREPLY=()
    return
  fi
  # Without "=" in COMP_WORDBREAKS the word stays whole.
  if [[ "$cur" == --format=* ]]; then
    mapfile -t COMPREPLY < <(compgen -P '--format=' -W "$formats" -- "${cur#--format=}")
    return
  fi
  mapfile -t COMPREPLY < <(compgen -W '--count --number --all --seed --print-seed --distinct
    --exclude --format --shredder --event --site --date --first-round --paper --per-page
    --statement --reveal --help --version -n -s -f -h' \
    -- "$cur")
}
complete -F _quorvale_positions quorvale-positions
