# Sum a list
proc sum {items} {
    set total 0
    foreach item $items { incr total $item }
    return $total
}
puts [sum {1 2 3}]
