# bash completion for quorvale-positions
_quorvale_positions() {
  local cur prev
  cur="${COMP_WORDS[COMP_CWORD]}"
  prev="${COMP_WORDS[COMP_CWORD - 1]}"
  case "$prev" in
    -f | --format)
      mapfile -t COMPREPLY < <(compgen -W 'listing diagram number arrangement fen epd pgn svg' -- "$cur")
      return
      ;;
    -n | --count | -s | --seed | --number | --exclude | --event)
      return
      ;;
  esac
  if [[ "$cur" == --format=* ]]; then
    mapfile -t COMPREPLY < <(compgen -P '--format=' -W 'listing diagram number arrangement fen epd pgn svg' -- "${cur#--format=}")
    return
  fi
  mapfile -t COMPREPLY < <(compgen -W '--count --number --all --seed --print-seed --distinct
    --exclude --format --shredder --event --help --version -n -s -f -h' -- "$cur")
}
complete -F _quorvale_positions quorvale-positions
