# The English forms' data that the Windows programs find beside them
# (sourced): WordNet's indexes and exception lists from Debian's
# wordnet-base, with its licence.

# copy_forms_data DIR: the data into DIR/wordnet.
copy_forms_data() {
  local dir="$1/wordnet" kind
  mkdir -p "$dir"
  for kind in noun verb adj adv; do
    cp "/usr/share/wordnet/index.$kind" "/usr/share/wordnet/$kind.exc" "$dir/"
  done
  cp /usr/share/doc/wordnet-base/copyright "$dir/LICENSE.txt"
}
